#pragma once

#include "platform/base/AnyValue.h"
#include "platform/mvc/Notification.h"

// Values made in Parcel.cpp, where the class is whole, for files that only declare it.

namespace vt::test {

class Parcel;

inline constexpr NotificationName<Parcel*> PARCEL_SENT{"ParcelSent"};

Parcel& theParcel();
Notification parcelSent();
AnyValue parcelRecord();

} // namespace vt::test
