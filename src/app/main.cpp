/*
 * Runs the launcher inside a host, whose result becomes the exit code.
 */
#include "app/Launcher.h"
#include "hosts/RunHost.h"

int main()
{
    return vt::runHost(vt::launch);
}
