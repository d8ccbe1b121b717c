// pebblyflash: the game in a window on the desktop.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "android/AppInit.h"
#include "desktop/DesktopHost.h"
#include "desktop/Display.h"
#include "desktop/FrameLoop.h"
#include "desktop/Options.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Keys.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Differs from EXIT_FAILURE, so a script can tell a mistyped command from a game that could not
// run.
constexpr int kBadUsage = 2;
constexpr const char* kFolderName = "pebblyflash";  // in the user's data folder

// Another game plays from the same folder.
struct FolderInUse : std::runtime_error {
    explicit FolderInUse(const fs::path& folder)
        : runtime_error("another game is playing from " + folder.string() + "; close it first") {}
};

// The link leads to the real executable, so the working directory does not matter. A folder beside
// the program wins over the path that was set at build time.
fs::path assetFolder() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").replace_filename("assets");
    if (fs::is_directory(beside)) return beside;
    if (fs::is_directory(PEBBLY_ASSETS)) return PEBBLY_ASSETS;
    throw std::runtime_error("the assets are not in " + beside.string());
}

fs::path userDataFolder() {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored as if the variable were not set, and the home folder is used.
    if (chosen && fs::path(chosen).is_absolute()) return chosen;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("no home folder to save in; name one with --data");
    return fs::path(home) / ".local/share";
}

void play(const Options& options) {
    files::setAssetFolders({assetFolder()});
    const fs::path data =
        options.dataFolder ? fs::path(*options.dataFolder) : userDataFolder() / kFolderName;
    // Before anything else, so that the second of two games says why it stops and nothing more.
    if (fs::is_directory(data) && !files::holdFolder(data)) throw FolderInUse(data);
    startVideo();
    // Must come before Application::current(), whose result is used unchecked. The window comes
    // later still, because the game names the context attributes it needs.
    pebblyAppInit();
    Application& game = *Application::current();
    const auto window = openWindow(options.windowSize, game.contextAttributes());

    // A folder that did not exist at the first check was not held there, so another game may have
    // taken it in the meantime; that ends in the same refusal.
    if (!files::setWritableFolder(data)) throw FolderInUse(data);
    audio::setOutput(audio::openDevice());
    pictures::setDecodingAhead(true);
    // Its constructor reads settings.json from the writable folder and sets keys, so the folder
    // has to be chosen first. It lives in this function, which is why setHost(nullptr) must run
    // before the return.
    DesktopHost host;
    setHost(&host);

    // The constructor gives the stage its shape, and scenes are laid out once, so it has to
    // precede didFinishLaunching(), where the game starts.
    FrameLoop loop(*window, game);
    if (!game.didFinishLaunching()) throw std::runtime_error("the game did not start");
    loop.run();

    // Taken down while the host, the audio and the keys still work, so that the game can use them
    // as it ends. The keys close last, and the window goes after them, on return.
    pebblyAppExit();
    setHost(nullptr);
    audio::setOutput(nullptr);
    keys::close();
}

}  // namespace

int main(int count, char** words) {
    Options options;
    try {
        options = Options::parse({words + 1, words + count});
    } catch (const std::invalid_argument& error) {
        std::cerr << "pebblyflash: " << error.what() << "; try --help\n";
        return kBadUsage;
    }
    // Answered before a folder or a display is touched, so it works on a computer that has
    // neither.
    if (options.help) {
        std::cout << Options::kUsage;
        return EXIT_SUCCESS;
    }
    try {
        // FolderInUse is a runtime_error too, so its handler has to stand first or the general one
        // would take it.
        play(options);
    } catch (const FolderInUse& error) {
        std::cerr << "pebblyflash: " << error.what() << '\n';
        showRefusal(error.what());
        // Skips exit handlers and the destructors of statics, so nothing of this process is
        // written to a folder that another game is using.
        std::_Exit(EXIT_FAILURE);
    } catch (const std::runtime_error& error) {
        std::cerr << "pebblyflash: " << error.what() << '\n';
        // The game never ran, or not to its end, so it must store nothing on the way out.
        std::_Exit(EXIT_FAILURE);
    }
}
