/*
 * Plays a store inside the engine: it loads a product catalogue, takes purchase requests and
 * reports each outcome through events. Initialize must come first, and Step, run in the Input
 * phase, finishes it after a number of frames. Outcomes are queued and raised by a later Step, so
 * a caller does not get its result from inside the request. A completed purchase stays in
 * _unconfirmed until the game confirms it, and whatever is still there when initialization
 * finishes is delivered again.
 */
#include "engine/platform/InAppPurchasing.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace zr {

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

InAppPurchasing::InAppPurchasing(Engine& engine) {
    _tick = engine.OnPhase(EnginePhase::Input).Scoped([this] { Step(); });
}

InAppPurchasing& InAppPurchasing::Instance() {
    return Engine::Current().Service<InAppPurchasing>();
}

void InAppPurchasing::Initialize() {
    // Repeated calls are ignored while starting or running, but after a failure a new call tries
    // again.
    if (_state == State::Initializing || _state == State::Initialized) return;
    _state = State::Initializing;
    // At least one Step has to pass, so listeners can still subscribe right after Initialize. With
    // 3 frames the third Step finishes; 0 is raised to 1.
    _framesToInit = std::max(1, initializationFrames);
}

void InAppPurchasing::Step() {
    // Answers queued during the last frame run now; answers they queue wait for the next one.
    std::deque<std::function<void()>> due;
    // Swapping empties _queue before the actions run, so an action can queue another without
    // changing the deque being walked.
    due.swap(_queue);
    for (auto& action : due) action();
    if (_state == State::Initializing && --_framesToInit <= 0) FinishInitialization();
}

void InAppPurchasing::FinishInitialization() {
    std::string whyNot = failInitializationReason;
    // A preset failure reason skips the catalogue altogether. Otherwise LoadCatalogue fills whyNot
    // when it fails, and the test below relies on that text to detect the failure.
    if (whyNot.empty() && !LoadCatalogue(whyNot)) _products.clear();
    if (!whyNot.empty()) {
        _state = State::Failed;
        Log::Warning("[InAppPurchasing::Initialize] Failed: " + whyNot);
        initializeFailed.Raise(whyNot);
        return;
    }
    // Set before the event, so that handlers of initialized can already look up products, which
    // GetProduct refuses in other states.
    _state = State::Initialized;
    initialized.Raise();
    // A real store hands unfinished purchases back as soon as it is up again.
    const std::vector<Unconfirmed> unfinished = _unconfirmed;
    // Walks the copy because a handler may confirm the purchase, which erases from _unconfirmed
    // during the loop. Purchases whose product is not in the catalogue are passed over and remain
    // unconfirmed.
    for (const Unconfirmed& purchase : unfinished)
        if (const Product* product = GetProduct(purchase.productId)) {
            // A copy carries the old transaction id, leaving the catalogue's product unchanged.
            Product delivered = *product;
            delivered.transactionID = purchase.transactionId;
            purchaseCompleted.Raise(delivered);
        }
}

// Fails only when the resource cannot be loaded. A bad entry is logged and skipped, and the rest
// of the catalogue still counts.
bool InAppPurchasing::LoadCatalogue(std::string& whyNot) {
    auto json = Resources::LoadJson(CatalogueResource);
    if (!json) {
        whyNot = "no catalogue " + std::string(CatalogueResource);
        return false;
    }
    FieldReader catalogue(*json, std::string(CatalogueResource));
    std::string currency;
    catalogue.Read("isoCurrencyCode", currency);
    _products.clear();
    for (const FieldReader& entry : catalogue.Array("products")) {
        Product product;
        entry.Read("id", product.definition.id);
        entry.ReadEnum("type", product.definition.type,
                       {{"Consumable", ProductType::Consumable},
                        {"NonConsumable", ProductType::NonConsumable},
                        {"Subscription", ProductType::Subscription}});
        entry.Read("price", product.metadata.localizedPriceString);
        entry.Read("title", product.metadata.localizedTitle);
        product.metadata.isoCurrencyCode = currency;
        // Uses FindProduct, since the state is still Initializing here and GetProduct would return
        // null, letting duplicates through. Of two entries with the same id the first is kept.
        if (product.definition.id.empty() || FindProduct(product.definition.id)) {
            Log::Error("[InAppPurchasing::LoadCatalogue] " + entry.Describe("id") + " is empty or repeated; skipped");
            continue;
        }
        _products.push_back(std::move(product));
    }
    return true;
}

const Product* InAppPurchasing::GetProduct(std::string_view productId) const {
    return IsInitialized() ? FindProduct(productId) : nullptr;
}

// Looks in the list whatever the state is. The result points into _products, so do not keep it
// across a catalogue load.
const Product* InAppPurchasing::FindProduct(std::string_view productId) const {
    auto it = std::find_if(_products.begin(), _products.end(),
                           [&](const Product& p) { return p.definition.id == productId; });
    return it == _products.end() ? nullptr : &*it;
}

// The checks run in a fixed order and the first that applies gives the reason: with the store not
// initialized, even an unknown id reports PurchasingUnavailable.
void InAppPurchasing::InitiatePurchase(std::string_view productId) {
    // The queued actions run in a later Step, when the text behind the string_view may be gone, so
    // they capture their own copy.
    const std::string id(productId);
    if (!IsInitialized()) return Later([this, id] { Fail(id, PurchaseFailureReason::PurchasingUnavailable); });
    if (!GetProduct(id)) return Later([this, id] { Fail(id, PurchaseFailureReason::ProductUnavailable); });
    // With a fixed answer, AnswerPurchase empties _inFlight within the same call, so this case
    // arises while an asked purchase waits for its reply.
    if (!_inFlight.empty()) return Later([this, id] { Fail(id, PurchaseFailureReason::ExistingPurchasePending); });
    if (_owned.contains(id)) return Later([this, id] { Fail(id, PurchaseFailureReason::DuplicateTransaction); });
    _inFlight = id;
    if (answer == Answer::Ask) {
        // Set before the event, because a handler may call AnswerPurchase straight away, which
        // clears it again.
        _awaitingAnswer = true;
        purchaseAsked.Raise(*GetProduct(id));
        return;
    }
    AnswerPurchase(answer);
}

void InAppPurchasing::AnswerPurchase(Answer reply) {
    // A reply with no purchase in flight, such as a second one for the same purchase, has no
    // effect.
    if (_inFlight.empty()) return;
    _awaitingAnswer = false;
    // Takes the id and frees the slot at once, so another purchase can start before this result is
    // delivered.
    const std::string id = std::exchange(_inFlight, {});
    switch (reply) {
        case Answer::Decline: return Later([this, id] { Fail(id, PurchaseFailureReason::PaymentDeclined); });
        case Answer::Cancel: return Later([this, id] { Fail(id, PurchaseFailureReason::UserCancelled); });
        case Answer::Approve:
        // Ask given as the reply counts as approval.
        case Answer::Ask: return Later([this, id] { Complete(id); });
    }
}

void InAppPurchasing::Complete(const std::string& productId) {
    // The const comes only from FindProduct's signature; the product belongs to this object's own
    // list and may be changed here.
    auto* product = const_cast<Product*>(FindProduct(productId));
    if (!product) return;
    product->transactionID = NewTransactionId();
    // Consumables stay out of _owned and can be bought again; another purchase of an owned product
    // fails as DuplicateTransaction.
    if (product->definition.type != ProductType::Consumable) _owned.insert(productId);
    // Recorded before the event, so a handler can confirm the purchase at once.
    _unconfirmed.push_back({productId, product->transactionID});
    purchaseCompleted.Raise(*product);
}

void InAppPurchasing::Fail(const std::string& productId, PurchaseFailureReason reason) {
    // Listeners need a product even when the id is unknown or the store is not up; this one
    // carries just the id and is marked unavailable.
    Product unknown;
    unknown.definition.id = productId;
    unknown.availableToPurchase = false;
    const Product* product = GetProduct(productId);
    Log::Info("[InAppPurchasing] Purchase of " + productId + " failed: " +
              std::string(PurchaseFailureReasonName(reason)));
    purchaseFailed.Raise(product ? *product : unknown, reason);
}

// The running counter keeps ids apart even within one microsecond: T1700000000000000-1 is followed
// by T1700000000000000-2.
std::string InAppPurchasing::NewTransactionId() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Format("T{0}-{1}", std::chrono::duration_cast<std::chrono::microseconds>(now).count(),
                  ++_transactions);
}

// Removes one entry, the oldest for that product. A consumable bought twice needs two
// confirmations, and an id with nothing waiting is ignored.
void InAppPurchasing::ConfirmPendingPurchase(std::string_view productId) {
    auto it = std::find_if(_unconfirmed.begin(), _unconfirmed.end(),
                           [&](const Unconfirmed& u) { return u.productId == productId; });
    if (it != _unconfirmed.end()) _unconfirmed.erase(it);
}

bool InAppPurchasing::IsUnconfirmed(std::string_view productId) const {
    return std::any_of(_unconfirmed.begin(), _unconfirmed.end(),
                       [&](const Unconfirmed& u) { return u.productId == productId; });
}

// Raises no event itself: an entry added before initialization finishes is delivered then, a later
// one just waits in the list.
void InAppPurchasing::AddUnfinishedTransaction(std::string productId, std::string transactionId) {
    if (transactionId.empty()) transactionId = NewTransactionId();
    _unconfirmed.push_back({std::move(productId), std::move(transactionId)});
}

void InAppPurchasing::RestoreTransactions() {
    Later([this] {
        if (!IsInitialized()) {
            transactionsRestored.Raise(false, "");
            return;
        }
        std::vector<std::string> restored(_owned.begin(), _owned.end());
        // Adds unconfirmed purchases, consumables included, without repeating a product: owned a
        // with unconfirmed a and b restores a, then b.
        for (const Unconfirmed& purchase : _unconfirmed)
            if (std::find(restored.begin(), restored.end(), purchase.productId) == restored.end())
                restored.push_back(purchase.productId);
        // With nothing to restore, one empty id is reported as success, so the listener still gets
        // an answer.
        if (restored.empty()) restored.emplace_back();
        for (const std::string& id : restored) transactionsRestored.Raise(true, id);
    });
}

}  // namespace zr
