/*
 * Splits requests by address: absolute ones go to the network client, the rest are queued as reads
 * of the content folder. Completions of both kinds are handed over in deliver(), and abandon()
 * drops what is outstanding.
 */
#include "hosts/desktop/DesktopHttpClient.h"

#include "hosts/common/Addresses.h"

namespace vt {

DesktopHttpClient::DesktopHttpClient(ContentFolder content, const IClock& clock)
    : _content(std::move(content))
    , _network(clock)
{
}

void DesktopHttpClient::send(HttpRequest request, Completion onComplete, Progress onProgress)
{
    if (isAbsoluteAddress(request.url))
        return _network.send(std::move(request), std::move(onComplete), std::move(onProgress));

    // Progress is reported once, with the full size as both numbers, and not for a failed read.
    _fileReads.push(
        [this, url = std::move(request.url), onComplete = std::move(onComplete), onProgress = std::move(onProgress)] {
            HttpResponse response = _content.fetch(url);
            if (onProgress && response.isSuccess())
                onProgress(response.body.size(), response.body.size());
            onComplete(std::move(response));
        });
}

void DesktopHttpClient::deliver()
{
    _fileReads.deliver();
    _network.deliver();
}

void DesktopHttpClient::abandon()
{
    _fileReads.clear();
    _network.abandon();
}

} // namespace vt
