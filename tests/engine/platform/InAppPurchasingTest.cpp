/*
 * Exercises in-app purchasing through its shared store, which answers requests by raising events
 * in a later frame instead of returning a result. The fixture turns each event into a line of
 * text, and the tests compare the whole list, so order and unexpected extras count too. A typical
 * test initialises the store, chooses how it will answer, starts a purchase and ticks a frame to
 * let the answer arrive. The last test goes through a UI button instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/IAPButton.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/ui/Button.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class InAppPurchasingTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The base class sets up first, so the engine is in place before the store is asked for
        // its events.
        EngineTest::SetUp();
        store().purchaseCompleted.Subscribe([this](const Product& p) { events.push_back("bought " + p.definition.id); });
        store().purchaseFailed.Subscribe([this](const Product& p, PurchaseFailureReason reason) {
            events.push_back("failed " + p.definition.id + " " + std::string(PurchaseFailureReasonName(reason)));
        });
        store().transactionsRestored.Subscribe(
            [this](bool ok, const std::string& id) { events.push_back(std::string(ok ? "restored " : "not restored ") + id); });
    }
    static InAppPurchasing& store() { return InAppPurchasing::Instance(); }
    // One tick is enough with the default start-up time. The test that sets a longer one calls the
    // store itself.
    void Initialize() {
        store().Initialize();
        Tick();
        ASSERT_TRUE(store().IsInitialized());
    }
    std::vector<std::string> events;
};

TEST_F(InAppPurchasingTest, SellsTheCatalogueWithItsPricesOnceInitialised) {
    // With 3 frames of start-up, two ticks must leave the store unready and the third must finish
    // it.
    store().initializationFrames = 3;
    store().Initialize();
    EXPECT_EQ(store().GetProduct("gold_small"), nullptr) << "nothing is known before initialisation";
    Tick(2);
    EXPECT_FALSE(store().IsInitialized());
    Tick();
    ASSERT_TRUE(store().IsInitialized());
    const Product* gold = store().GetProduct("gold_small");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->metadata.localizedPriceString + gold->metadata.isoCurrencyCode, "0.99USD");
    EXPECT_EQ(store().GetProduct("removeads")->definition.type, ProductType::NonConsumable);
    EXPECT_EQ(store().GetProduct("no_such_thing"), nullptr);
}

TEST_F(InAppPurchasingTest, AnswersAPurchaseAtTheStartOfTheNextFrame) {
    Initialize();
    struct Case {
        InAppPurchasing::Answer answer;
        const char* expected;
    };
    for (const Case& c : {Case{InAppPurchasing::Answer::Approve, "bought gold_small"},
                          Case{InAppPurchasing::Answer::Decline, "failed gold_small PaymentDeclined"},
                          Case{InAppPurchasing::Answer::Cancel, "failed gold_small UserCancelled"}}) {
        // Every round compares the full list, so the previous answer has to go. The gold bought in
        // the first round is never confirmed, yet it does not block the next two requests for the
        // same product.
        events.clear();
        store().answer = c.answer;
        store().InitiatePurchase("gold_small");
        EXPECT_TRUE(events.empty()) << "a store answers later";
        Tick();
        EXPECT_EQ(events, std::vector<std::string>{c.expected});
    }
}

TEST_F(InAppPurchasingTest, RefusesPurchasesItCannotServe) {
    // Asked before initialisation, this is refused as PurchasingUnavailable although the product
    // exists in the catalogue.
    store().InitiatePurchase("gold_small");
    Tick();
    Initialize();
    store().InitiatePurchase("no_such_thing");
    // With Ask, the purchase of removeads stays open until AnswerPurchase is called. The gold
    // requested meanwhile is refused at once as pending, so its failure is listed before the
    // purchase that was started earlier.
    store().answer = InAppPurchasing::Answer::Ask;
    store().InitiatePurchase("removeads");
    store().InitiatePurchase("gold_small");
    Tick();
    EXPECT_TRUE(store().HasPurchaseAwaitingAnswer());
    store().AnswerPurchase(InAppPurchasing::Answer::Approve);
    Tick();
    // The store is still set to Ask, but a non-consumable that is already owned is refused without
    // the question being put.
    store().InitiatePurchase("removeads");
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"failed gold_small PurchasingUnavailable",
                                                "failed no_such_thing ProductUnavailable",
                                                "failed gold_small ExistingPurchasePending", "bought removeads",
                                                "failed removeads DuplicateTransaction"}));
}

TEST_F(InAppPurchasingTest, HandsBackUnconfirmedPurchasesAtInitialisationAndOnRestore) {
    // Stands for a purchase paid for in an earlier session but never confirmed. Restoring before
    // initialisation fails, while initialisation itself delivers the purchase through the ordinary
    // completed event.
    store().AddUnfinishedTransaction("gold_medium");
    store().RestoreTransactions();
    Tick();
    Initialize();
    EXPECT_EQ(events, (std::vector<std::string>{"not restored ", "bought gold_medium"}));

    events.clear();
    store().InitiatePurchase("removeads");
    Tick();
    // Confirming removeads does not take it off the restore list, since a non-consumable stays
    // owned. The medium gold is listed because it is still unconfirmed.
    store().ConfirmPendingPurchase("removeads");
    store().RestoreTransactions();
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"bought removeads", "restored removeads", "restored gold_medium"}));

    events.clear();
    store().ConfirmPendingPurchase("gold_medium");
    EXPECT_FALSE(store().IsUnconfirmed("gold_medium"));
}

TEST_F(InAppPurchasingTest, APurchaseButtonBuysItsProductAndHearsOnlyItsAnswers) {
    Initialize();
    GameObject* object = GameObject::Create("Buy");
    auto* button = object->AddComponent<Button>();
    auto* iap = object->AddComponent<IAPButton>();
    iap->productId = "gold_large";
    // Gives the new components a frame to start, with the product id already set, before the first
    // click.
    Tick();
    std::vector<std::string> heard;
    iap->onPurchaseComplete.Subscribe([&](const Product& p) { heard.push_back(p.definition.id); });

    button->Click();
    // The click has already opened a purchase, so this one fails. The button's own event must
    // carry neither that failure nor another product.
    store().InitiatePurchase("gold_small");  // refused: one purchase at a time
    Tick();
    EXPECT_EQ(heard, std::vector<std::string>{"gold_large"});

    // Only the purchase component is switched off. The plain button still takes the click, which
    // must no longer reach the store.
    iap->SetEnabled(false);
    button->Click();
    Tick();
    EXPECT_EQ(heard.size(), 1u) << "a switched-off purchase button buys nothing";
}

}  // namespace
}  // namespace zr
