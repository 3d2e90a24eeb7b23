// Puts the player's character model in place when the player enters a match: the first-person
// arms for the player's own copy, the third-person body for any other (and for the ragdoll of
// the player's death), both taken from the scene-object pool by their resource paths and placed
// at the origin of their root.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "kit/controller/PlayerLoaderComponent.h"

namespace zr {

class BodyPoints;
class FieldReader;

class CharacterLoader : public PlayerLoaderComponent {
public:
    static constexpr const char* CHARACTER_FOLDER = "Characters";
    static constexpr const char* ARMS_FOLDER = "Arms";
    static constexpr const char* BODY_FOLDER = "Body";
    static constexpr const char* CHARACTER_DEFAULT_NAME = "Character_";

    void Load(std::function<void()> onEndCallback) override;
    GameObject* InstantiateHands();
    GameObject* InstantiateBody();
    // Gives the arms back to the pool; called before the player's object goes, so the next
    // life takes the same copy instead of the pool making another.
    void ReturnHands();
    int GetCharacterId() const { return 1; }
    // "Characters/Character_1/Arms/Character_1_Arms" and ".../Body/Character_1_Body".
    std::string ArmsPath() const;
    std::string BodyPath() const;

    GameObject* Pelvis() const;
    GameObject* RightHand() const;
    bool IsReady = false;
    // The player's own copy takes the arms; others the body.
    bool isLocal = true;

    // The roots the models go under, for players built in code.
    void SetRoots(GameObject* firstPerson, GameObject* thirdPerson) {
        _characterFirstPersonRoot = firstPerson;
        _characterThirdPersonRoot = thirdPerson;
    }

    // Fields: "_characterFirstPersonRoot", "_characterThirdPersonRoot" (paths), "isLocal".
    void Deserialize(const FieldReader& in);

private:
    GameObject* Place(const std::string& path, const Handle<GameObject>& root);

    Handle<GameObject> _characterFirstPersonRoot, _characterThirdPersonRoot;
    Handle<BodyPoints> _bodyPoints;
    Handle<GameObject> _hands;
    std::function<void()> onEndCallback;
};

}  // namespace zr
