// The backend's catalog calls. The game does not call them; they complete the client library.
#pragma once

#include <memory>
#include <string>

#include "game/backend/BaseServerApi.h"
#include "game/backend/RoutePath.h"

namespace zr {

// Each call builds a SimpleRequest and names the response type explicitly, since the compiler
// cannot deduce it from the arguments. The methods return before the answer arrives.
class CatalogApi : public BaseServerApi {
public:
    static std::shared_ptr<IResponseHandler<CatalogResponse>> GetDictonaryCatalogs() {
        return CallServerAsync<SimpleRequest, CatalogResponse>(SimpleRequest(std::string(RoutePath::CatalogsDictonary)));
    }
    // The caller picks the row type T, and nothing here ties it to `name`, so the two must be kept
    // matching by hand.
    template <class T>
    static std::shared_ptr<IResponseHandler<ListItemResponse<T>>> GetAloneCatalog(const std::string& name) {
        SimpleRequest request("api/manage/catalog/alone");
        request.CustomValues.emplace_back("nameCatalog", name);
        return CallServerAsync<SimpleRequest, ListItemResponse<T>>(request);
    }
    // Posts to the same route as GetDictonaryCatalogs; only the type the answer is read into
    // differs.
    static std::shared_ptr<IResponseHandler<CatalogJsonResponse>> GetJsonCatalogs() {
        return CallServerAsync<SimpleRequest, CatalogJsonResponse>(SimpleRequest(std::string(RoutePath::CatalogsDictonary)));
    }
    static std::shared_ptr<IResponseHandler<CatalogJsonResponseZIP>> GetJsonCatalogsZip() {
        return CallServerAsync<SimpleRequest, CatalogJsonResponseZIP>(
            SimpleRequest(std::string(RoutePath::CatalogsDictonaryZip)));
    }
    // The answer is a single string, read through AloneValueResponse.
    static std::shared_ptr<IResponseHandler<AloneValueResponse<std::string>>> GetJsonCatalogsHash() {
        return CallServerAsync<SimpleRequest, AloneValueResponse<std::string>>(
            SimpleRequest(std::string(RoutePath::CatalogsDictonaryZipHash)));
    }
};

}  // namespace zr
