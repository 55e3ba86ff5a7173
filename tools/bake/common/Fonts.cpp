/*
 * Writes a Fontconfig configuration that lists only the folders of the two faces, and points the
 * process to it through the environment.
 */
#include "bake/common/Fonts.h"

#include "bake/common/BakeError.h"
#include "bake/common/Files.h"

#include <cstdlib>

namespace vt::bake {

void useOnlyTheGamesFonts()
{
    const Path folder = BAKED / "fontconfig";
    std::string configuration = "<fontconfig>\n";
    for (const Face& face : FACES) {
        if (!std::filesystem::exists(face.file))
            throw BakeError(face.file, "is missing; run `npm ci`");
        // The prefix makes Fontconfig resolve the folder against the working directory.
        configuration += "<dir prefix=\"cwd\">" + Path(face.file).parent_path().string() + "</dir>\n";
    }
    configuration += "<cachedir>" + (folder / "cache").string() + "</cachedir>\n</fontconfig>\n";
    writeFile(folder / "fonts.conf", configuration);
    // Fontconfig reads this variable when it first loads its configuration, so a later call would
    // have no effect on lettering.
    setenv("FONTCONFIG_FILE", std::filesystem::absolute(folder / "fonts.conf").c_str(), 1);
}

} // namespace vt::bake
