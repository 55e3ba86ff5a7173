// Reads values that another file made, in a file that only declares their class, and prints what it found. The web's
// library tells types apart by address, so this is where a value that is the wrong type in one file would show.

#include "browser/programs/values/Parcel.h"
#include "hosts/RunHost.h"
#include "platform/Runtime.h"

namespace vt::test {

class ValueReader {
public:
    ValueReader()
    {
        report("body", [] { return parcelSent().body(PARCEL_SENT) == &theParcel(); });
        report("record", [] {
            const auto* const* parcel = parcelRecord().get<const Parcel*>();
            return parcel && *parcel == &theParcel();
        });
        _host.firstScreenShown();
    }

private:
    template <class Check>
    void report(const std::string& what, Check check)
    {
        try {
            _host.print(what + (check() ? " read" : " not found"));
        } catch (const std::exception& error) {
            _host.print(what + " failed: " + error.what());
        }
    }

    IHost& _host = Runtime::current().host();
};

} // namespace vt::test

int main()
{
    return vt::runHost([] { vt::Runtime::shared<vt::test::ValueReader>(); });
}
