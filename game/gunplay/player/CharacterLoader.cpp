/*
 * Fetches a character model from the object pool and hangs it under one of two roots. Load picks
 * arms or body by isLocal, and both go through Place, which also keeps the model's BodyPoints for
 * Pelvis and RightHand. Only the arms are remembered, so ReturnHands has no effect on a body.
 */
#include "game/gunplay/player/CharacterLoader.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "game/weapons/SceneObjectPool.h"
#include "kit/controller/BodyPoints.h"

namespace zr {

void CharacterLoader::Deserialize(const FieldReader& in) {
    in.Ref("_characterFirstPersonRoot", _characterFirstPersonRoot);
    in.Ref("_characterThirdPersonRoot", _characterThirdPersonRoot);
    in.Read("isLocal", isLocal);
}

std::string CharacterLoader::ArmsPath() const {
    return Format("{0}/{1}{2}/{3}/{4}{5}_Arms", CHARACTER_FOLDER, CHARACTER_DEFAULT_NAME, GetCharacterId(), ARMS_FOLDER,
                  CHARACTER_DEFAULT_NAME, GetCharacterId());
}

std::string CharacterLoader::BodyPath() const {
    return Format("{0}/{1}{2}/{3}/{4}{5}_Body", CHARACTER_FOLDER, CHARACTER_DEFAULT_NAME, GetCharacterId(), BODY_FOLDER,
                  CHARACTER_DEFAULT_NAME, GetCharacterId());
}

void CharacterLoader::Load(std::function<void()> onEnd) {
    onEndCallback = std::move(onEnd);
    isLocal ? InstantiateHands() : InstantiateBody();
    // The load chain goes on even without a model (the pool has logged why).
    IsReady = true;
    // Runs before Load returns, with IsReady already true for whoever is called.
    if (onEndCallback) onEndCallback();
}

GameObject* CharacterLoader::InstantiateHands() {
    GameObject* hands = Place(ArmsPath(), _characterFirstPersonRoot);
    _hands = hands;
    return hands;
}

void CharacterLoader::ReturnHands() {
    if (GameObject* hands = _hands.Get()) SceneObjectPool::PushBackObject(hands);
    // Emptying the handle makes a second call do nothing instead of pushing the same arms twice.
    _hands.Reset();
}

GameObject* CharacterLoader::InstantiateBody() { return Place(BodyPath(), _characterThirdPersonRoot); }

GameObject* CharacterLoader::Place(const std::string& path, const Handle<GameObject>& root) {
    GameObject* model = SceneObjectPool::GetObjectFromPool(path);
    if (!model) return nullptr;
    // Each placed model replaces these points, so Pelvis and RightHand answer for the latest one;
    // a failed fetch leaves the earlier points.
    _bodyPoints = model->GetComponent<BodyPoints>();
    if (GameObject* parent = root.Get()) model->transform().SetParent(&parent->transform(), false);
    // A pooled model may still carry the pose of its last use, so the local offset and rotation
    // are cleared after parenting.
    model->transform().SetLocalPosition(glm::vec3(0.0f));
    model->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return model;
}

GameObject* CharacterLoader::Pelvis() const {
    const BodyPoints* points = _bodyPoints.Get();
    return points ? points->pelvis.Get() : nullptr;
}

GameObject* CharacterLoader::RightHand() const {
    const BodyPoints* points = _bodyPoints.Get();
    return points ? points->rightHand.Get() : nullptr;
}

}  // namespace zr
