/*
 * Checks the model that holds the current trade operation, and the guard that lets a server answer
 * complete it while one is awaited. The second test maps an answer message to a counting command
 * and the real answer handler, then sends the answer before an operation is set, while it waits,
 * and once more after it was handled.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "game/commands/businessOperation/BusinessOperationCommands.hpp"
#include "game/commands/guards/BusinessOperationGuards.hpp"
#include "game/enums/TradeEnums.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(BusinessOperationModel, RecordsTheLatestOperation) {
    BusinessOperationModel m;
    EXPECT_FALSE(m.isStarted());
    // The setters return the model, so calls chain. Whether an operation is started follows from
    // the type pointer: setting a type starts it and null ends it.
    m.setType(&BusinessOperationType::SELL_WEAPON).setItemId(20).setSilverPrice(-250).setWaitServerValidation(true);
    EXPECT_TRUE(m.isStarted());
    EXPECT_EQ(m.silverPrice(), -250);
    // A new operation overwrites the fields it sets, so the silver price goes from -250 to 500.
    // The waiting flag is not set here and stays true.
    m.setType(&BusinessOperationType::RENT_SKIN).setItemId(2).setSilverPrice(500).setGoldPrice(0);
    EXPECT_EQ(m.type(), &BusinessOperationType::RENT_SKIN);
    EXPECT_EQ(m.itemId(), 2);
    EXPECT_TRUE(m.waitServerValidation());
    m.clear();
    EXPECT_EQ(m.type(), nullptr);
    EXPECT_EQ(m.itemId(), 0);
    EXPECT_EQ(m.silverPrice(), 0);
    EXPECT_FALSE(m.isStarted());
    EXPECT_TRUE(m.waitServerValidation()) << "clearing leaves the waiting flag";
    m.setType(&BusinessOperationType::EQUIP_WEAPON).setType(nullptr);
    EXPECT_FALSE(m.isStarted());
}

struct OperationMessage {
    static constexpr MessageType ANSWER{"RENT_WEAPON_ANSWER"};
};

// The context creates the command itself, so the test has no instance to ask and counts here. The
// test sets it back to 0 before its first answer.
int completions = 0;

/// Stands for the lobby's completion, which applies the operation to the profile.
class CompleteOperationCommand final : public AbstractAppCommand {
public:
    void execute() override { ++completions; }
};

class OperationTable final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;

protected:
    void mapMessagesToCommands() override {
        // Both commands sit behind one guard. The first merely counts, so the lowered waiting flag
        // checked at the end is the work of the second.
        map1<CompleteOperationCommand, BusinessOperationAnswerHandledCommand>(OperationMessage::ANSWER)
            .addGuards<BusinessOperationModelIsWaitingForServerValidationGuards>();
    }
};

class OperationContext final : public AbstractContext {};

TEST(BusinessOperationModel, ARepeatedAnswerIsNotAppliedTwice) {
    auto factory = std::make_shared<AppFactory>();
    factory->mapObject<IAppFactory>(factory);
    auto model = std::make_shared<BusinessOperationModel>();
    factory->mapObject<IBusinessOperationModel>(model);
    factory->mapObject<IBusinessOperationModelImmutable>(model);
    auto context = factory->get<OperationContext>();
    auto table = AbstractMessagesToCommandsMapping::build<OperationTable>(*context);
    auto answer = [&] {
        Message m(OperationMessage::ANSWER, {}, false, context.get());
        context->tryToExecuteCommand(m);
    };

    completions = 0;
    answer();
    EXPECT_EQ(completions, 0) << "no operation is awaited";
    model->setType(&BusinessOperationType::RENT_WEAPON).setItemId(21).setWaitServerValidation(true);
    answer();
    // The first answer has lowered the flag, so the guard refuses this one and the count stays at
    // 1.
    answer();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(model->waitServerValidation());
    factory->clear();
}

} // namespace
} // namespace mrv
