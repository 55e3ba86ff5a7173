/*
 * Sends one notification whose body points to a string, to which each receiver adds its mark, so
 * the finished string shows who was reached and in what order.
 */
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "support/RuntimeTest.h"

namespace vt::test {

namespace {

constexpr NotificationName<std::string*> ROLL_CALL{"RollCall"};

class Answering : public Mediator {
public:
    Answering(std::string_view name, std::function<void()> afterwards)
        : Mediator(name)
    {
        // The callback runs before the name is added, so a mediator that removes itself in it must
        // still be able to answer.
        on(ROLL_CALL, [this, afterwards = std::move(afterwards)](std::string* answers) {
            afterwards();
            *answers += mediatorName();
        });
    }
};

class AnsweringCommand : public Command {
public:
    void execute(const Notification& notification) override { *notification.body(ROLL_CALL) += "!"; }
};

class Notifying : public RuntimeTest {
protected:
    void add(
        std::string_view name, std::function<void()> afterwards = [] {})
    {
        facade.registerMediator(make<Answering>(name, std::move(afterwards)));
    }

    std::string callTheRoll()
    {
        std::string answers;
        facade.sendNotification(ROLL_CALL, &answers);
        return answers;
    }

    Facade& facade = Facade::instance();
};

} // namespace

static_assert(!std::is_default_constructible_v<AnsweringCommand>, "only make() may make an Object");

TEST_F(Notifying, GoesInOrderOfRegistrationAndANameIsTakenOnce)
{
    add("z");
    facade.registerCommand<AnsweringCommand>(ROLL_CALL);
    add("a");
    // The second "z" is turned away and the first keeps its place. Commands and mediators share
    // one order.
    add("z");
    EXPECT_EQ(callTheRoll(), "z!a");
}

TEST_F(Notifying, HandlersMayRemoveAndRegisterMediators)
{
    add("a", [this] {
        facade.removeMediator("a");
        facade.removeMediator("b");
        add("d");
    });
    add("b");
    add("c");

    // While the first call is under way, b is removed before its turn and stays silent, and d
    // comes too late to be called. The second call reaches d.
    EXPECT_EQ(callTheRoll(), "ac");
    EXPECT_EQ(callTheRoll(), "cd");
}

} // namespace vt::test
