// The backend client set up as start-up leaves it (store, language, game, the game's transport)
// on a scripted web transport, with small PNG pictures to serve.
#pragma once

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/web/FakeWebTransport.h"
#include "engine/web/Texture2D.h"
#include "game/backend/NewsLoadHelper.h"
#include "game/backend/Settings.h"
#include "game/backend/TransferController.h"
#include "game/storage/RoutineContainer.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

inline constexpr const char* kNewsHost = "https://backend.test/";

class NewsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        web = &FakeWebTransport::Install(*engine);
        Settings::SetWebHost(kNewsHost);
        Settings::SetMyStore(Store::GooglePlay);
        Settings::SetMyLanguage(Language::German);
        Settings::SetMyGameType(GameType::ZoltRush);
        Settings::UseCustomTransport = true;
        WebController::ExternalRequestToServer = &TransferController::RequestToServer;
    }

    // A w × h picture whose pixels all have the red value `red`.
    static Texture2D Picture(int w, int h, std::uint8_t red) {
        Texture2D picture(w, h);
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            picture.pixels[i] = red;
            picture.pixels[i + 3] = 255;
        }
        return picture;
    }
    static std::string Png(const Texture2D& picture) {
        auto bytes = picture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }
    void ServePicture(const std::string& url, const Texture2D& picture) {
        web->Respond(url, 200, Png(picture));
    }

    static NewsInfo Item(std::string note, std::string pictureLink = {}) {
        NewsInfo item;
        item.Note = std::move(note);
        item.ButtonName = "Play";
        item.ButtonLink = "https://play.google.com/store/apps/details?id=com.zolt.tankarena";
        item.ActivePicture = !pictureLink.empty();
        item.PictureLink = std::move(pictureLink);
        return item;
    }

    // Runs the loading routine on the routine host until it is done (bounded).
    void Load(std::vector<NewsInfo> items) {
        auto handle = RoutineContainer::Start(NewsLoadHelper::Init(std::move(items)));
        for (int i = 0; i < 300 && handle.IsRunning(); ++i) Tick();
    }

    std::size_t Downloads(const std::string& url) const {
        std::size_t n = 0;
        for (const auto& request : web->sent()) n += request.url == url;
        return n;
    }

    FakeWebTransport* web = nullptr;
};

}  // namespace zr::test
