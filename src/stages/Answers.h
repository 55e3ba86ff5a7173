#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace vt {

class Pickup;
class StageLogicMediator;

/// What a prop says or does about the thing in the heroine's hand, written as a table. The first row that fits is
/// carried out on the spot, and the rest are passed over:
///
///     answer(held)
///         .to("PickupReceipt", [&] { deliverReceipt(customer); })
///         .to({"PickupBrewedTea", "PickupChamomile"}, "seated_customer_tea")
///         .toOtherItems("seated_customer_bad_pickup")
///         .toEmptyHand("seated_customer_no_pickup");
///
/// A text is the id of a response, in which "{pickup}" names what she holds.
class Answers {
public:
    using Linkages = std::initializer_list<std::string_view>;
    using Deed = std::function<void()>;

    Answers(const Pickup* held, StageLogicMediator& mediator);

    Answers& to(std::string_view linkage, const Deed& deed);
    Answers& to(std::string_view linkage, std::string_view response);
    Answers& to(Linkages linkages, std::string_view response);
    Answers& toOtherItems(std::string_view response);
    Answers& toEmptyHand(std::string_view response);

    /// Any other item, or none.
    void otherwise(std::string_view response);
    void otherwise(const Deed& deed);

private:
    bool holds(std::string_view linkage) const;
    Answers& row(bool fits, const Deed& deed);
    Answers& row(bool fits, std::string_view response);

    const Pickup* _held;
    StageLogicMediator& _mediator;
    bool _isAnswered = false;
};

} // namespace vt
