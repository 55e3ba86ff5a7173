/*
 * Defines Parcel and hands out its one static instance as a reference, in a notification and as a
 * type-erased pointer.
 */
#include "browser/programs/values/Parcel.h"

namespace vt::test {

class Parcel {
public:
    int weight = 3;
};

Parcel& theParcel()
{
    static Parcel parcel;
    return parcel;
}

Notification parcelSent()
{
    return Notification(PARCEL_SENT, &theParcel());
}

AnyValue parcelRecord()
{
    // The cast makes the stored type const Parcel*, which is the type the reader asks for.
    return static_cast<const Parcel*>(&theParcel());
}

} // namespace vt::test
