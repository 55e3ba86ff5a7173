/*
 * Looks up each framework proxy through the facade at the moment of the call, so commands hold no
 * proxy pointers of their own.
 */
#include "core/commands/VTCommand.h"

#include "kelp/mvc/commands/SequenceCommand.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "kelp/mvc/proxies/CopyProxy.h"
#include "kelp/mvc/proxies/SoundProxy.h"

namespace vt {

AssetsProxy* VTCommand::getAssetsProxy()
{
    return facade().retrieveProxy<AssetsProxy>();
}

CopyProxy* VTCommand::getCopyProxy()
{
    return facade().retrieveProxy<CopyProxy>();
}

SoundProxy* VTCommand::getSoundProxy()
{
    return facade().retrieveProxy<SoundProxy>();
}

// Without an owning sequence the step is dropped, so a command can also run alone.
void VTCommand::appendToOwner(const std::shared_ptr<SequencableCommand>& step) const
{
    if (const auto sequence = owner())
        sequence->addSubcommand(step);
}

} // namespace vt
