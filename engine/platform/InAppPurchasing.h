// Stand-in for the phone's in-app purchasing service. It sells the products of the store-side
// catalogue (resource "Store/Catalogue": ids, kinds, price texts and the currency code), answers
// asynchronously at the start of a later frame, and keeps what a real store keeps: owned
// non-consumables and purchases paid but not yet confirmed by the game, which it delivers again
// at the next initialisation. How a purchase is answered (approved, declined, cancelled, or held
// until Answer) is set by whoever drives it: tests, zrsim, the desktop client.
#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/platform/StoreProduct.h"

namespace zr {

class InAppPurchasing : public EngineService {
public:
    static constexpr std::string_view CatalogueResource = "Store/Catalogue";

    enum class Answer { Approve, Decline, Cancel, Ask };

    explicit InAppPurchasing(Engine& engine);
    // The service of the current engine.
    static InAppPurchasing& Instance();

    // Reads the catalogue and finishes initialising `initializationFrames` frames later
    // (initialized, then every unconfirmed purchase again through purchaseCompleted). A second
    // call while initialising or initialised does nothing.
    void Initialize();
    bool IsInitialized() const { return _state == State::Initialized; }
    // Null before initialisation and for an id the catalogue does not sell.
    const Product* GetProduct(std::string_view productId) const;
    const std::vector<Product>& products() const { return _products; }

    // Answered at the start of the next frame by purchaseCompleted or purchaseFailed.
    void InitiatePurchase(std::string_view productId);
    // The game has applied a delivered purchase; until then it is delivered again at the next
    // initialisation.
    void ConfirmPendingPurchase(std::string_view productId);
    // Reports, at the start of the next frame, each owned non-consumable and each unconfirmed
    // purchase through transactionsRestored(true, id); (true, "") when there is none, and
    // (false, "") before initialisation.
    void RestoreTransactions();

    Event<> initialized;
    Event<std::string> initializeFailed;
    Event<const Product&> purchaseCompleted;
    Event<const Product&, PurchaseFailureReason> purchaseFailed;
    Event<bool, const std::string&> transactionsRestored;

    // The stand-in's own controls.
    Answer answer = Answer::Approve;
    int initializationFrames = 1;
    std::string failInitializationReason;  // non-empty: initialisation fails with it
    // Raised when a purchase waits for Answer (answer is Ask).
    Event<const Product&> purchaseAsked;
    bool HasPurchaseAwaitingAnswer() const { return _awaitingAnswer; }
    // Answers the purchase waiting for one (Ask is taken as Approve).
    void AnswerPurchase(Answer reply);
    // A purchase paid in an earlier session whose delivery never finished, with its transaction
    // id (a new one when none is given); delivered again under that id.
    void AddUnfinishedTransaction(std::string productId, std::string transactionId = {});
    bool IsUnconfirmed(std::string_view productId) const;

private:
    enum class State { NotStarted, Initializing, Initialized, Failed };

    void Step();
    void FinishInitialization();
    bool LoadCatalogue(std::string& whyNot);
    const Product* FindProduct(std::string_view productId) const;
    void Complete(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void Later(std::function<void()> action) { _queue.push_back(std::move(action)); }
    // Unique across starts of the game, as a store's are.
    std::string NewTransactionId();

    State _state = State::NotStarted;
    int _framesToInit = 0;
    std::vector<Product> _products;
    std::set<std::string, std::less<>> _owned;  // non-consumables bought
    struct Unconfirmed {
        std::string productId, transactionId;
    };
    std::vector<Unconfirmed> _unconfirmed;      // paid, not confirmed by the game
    std::string _inFlight;                      // the purchase being answered
    bool _awaitingAnswer = false;
    std::deque<std::function<void()>> _queue;   // answers for the next frame
    int _transactions = 0;
    Subscription _tick;
};

}  // namespace zr
