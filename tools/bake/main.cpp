#include "bake/atlases/AtlasJobs.h"
#include "bake/audio/AudioJobs.h"
#include "bake/cast/CastJobs.h"
#include "bake/common/Fonts.h"
#include "bake/common/Runner.h"
#include "bake/modules/ModuleJobs.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/rooms/RoomJobs.h"

#include <cstdlib>
#include <iostream>

// Bakes the repository in the working directory. VOSTRAND_BAKE limits it to the jobs whose names contain that text.
int main()
{
    using namespace vt::bake;
    try {
        useOnlyTheGamesFonts();

        // The slowest kinds come first, so that the cores finish together.
        Plan plan;
        addCastJobs(plan);
        addRoomJobs(plan);
        addAudioJobs(plan);
        addAtlasJobs(plan);
        addPictureJobs(plan);
        addModuleJobs(plan);

        const char* only = std::getenv("VOSTRAND_BAKE");
        const Report report = runPlan(plan, only ? only : "");
        for (const std::string& failure : report.failures)
            std::cerr << "error: " << failure << '\n';
        std::cout << report.baked << " baked, " << report.upToDate << " up to date, " << report.failures.size()
                  << " failed\n";
        return report.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
