/*
 * Assembles the form fields of a request, starting from its custom values and appending the
 * standard fields whose bits are set in Params. Nothing is merged by name, so a custom value named
 * like a standard field is sent beside it. Params of Token | Store (9) appends token, then
 * storeId.
 */
#include "game/backend/BaseServerApi.h"

namespace zr {

FormFields BaseServerApi::BuildFields(const MyRequest& request) {
    FormFields fields = request.CustomValues;
    if (HasParam(request.Params, Param::Data)) fields.emplace_back(ParamNamesWeb::CapData, request.ToJson().dump());
    if (HasParam(request.Params, Param::Token)) fields.emplace_back(ParamNamesWeb::CapToken, Settings::MyToken);
    if (HasParam(request.Params, Param::UserId))
        fields.emplace_back(ParamNamesWeb::CapUserId, std::to_string(Settings::MyUserId()));
    if (HasParam(request.Params, Param::Store))
        fields.emplace_back(ParamNamesWeb::CapStoreId, std::to_string(static_cast<int>(Settings::MyStore())));
    return fields;
}

}  // namespace zr
