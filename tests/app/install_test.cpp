// The game installed the way a Linux player gets it: this build folder's install rules
// run into a staging folder (DESTDIR) and played from elsewhere, and the Debian package
// cpack makes, read back with dpkg-deb.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Width and height from a PNG's header; {0, 0} when the file is not a PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    std::array<unsigned char, 24> head{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head.data()), head.size());
    const std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return {0, 0};
    auto bigEndian = [&head](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    return {bigEndian(16), bigEndian(20)};
}

// The regular files under `root`, as paths relative to it.
std::set<std::string> FilesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

// The files a player's package or installation holds, each path starting with `root`
// (the prefix, as the package or the staging folder spells it).
std::set<std::string> ExpectedFiles(const std::string& root) {
    std::set<std::string> files = {root + "bin/gatehold"};
    for (const auto& data : FilesUnder(GATEHOLD_DATA_DIR)) files.insert(root + "share/gatehold/" + data);
    if (GATEHOLD_INSTALLS_MENU_ENTRY) {
        files.insert(root + "share/applications/gatehold.desktop");
        for (int size : kIconSizes) {
            std::string side = std::to_string(size);
            files.insert(root + "share/icons/hicolor/" + side + "x" + side + "/apps/gatehold.png");
        }
    }
    return files;
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(elsewhere_); }
    std::string Path(const std::string& name) const { return folder_.File(name); }

    // Installs the game under the staging folder as if into /usr. The component is named
    // so the build folder's install_manifest.txt (a player's own install) stays as it is.
    void Install() {
        std::string out = Path("install.txt");
        ASSERT_EQ(RunCommand("DESTDIR='" + stage_.string() + "' '" GATEHOLD_CMAKE "' --install '" GATEHOLD_BUILD_DIR
                             "' --prefix /usr --component gatehold",
                             out),
                  0)
            << Slurp(out);
    }
    // Runs an installed game from a folder with nothing of the game in it, with a home
    // of its own for the saved progress.
    int Play(const std::string& args, const std::string& out, const std::string& err) const {
        return RunCommand("cd '" + elsewhere_.string() + "' && env XDG_DATA_HOME='" + (dir_ / "home").string() + "' '" +
                              (prefix_ / "bin/gatehold").string() + "' " + args,
                          out, err);
    }

    ProcessTempDir folder_{"install"};
    const fs::path& dir_ = folder_.path();
    fs::path stage_ = dir_ / "stage";
    fs::path prefix_ = stage_ / "usr";
    fs::path elsewhere_ = dir_ / "elsewhere";
};

TEST_F(Installation, InstalledGamePlaysFromAnyFolderWithItsOwnData) {
    Install();
    EXPECT_EQ(FilesUnder(stage_), ExpectedFiles("usr/"));

    std::string out = Path("out.json"), err = Path("err.txt");
    ASSERT_EQ(Play("--headless --seconds 1", out, err), 0) << Slurp(err);
    EXPECT_TRUE(Has(Slurp(out), "\"frames\": 60,")) << Slurp(out);
    EXPECT_TRUE(Has(Slurp(out), "\"errors\": []")) << Slurp(out);
    EXPECT_FALSE(Has(Slurp(err), "no sound folder")) << Slurp(err);
    EXPECT_TRUE(fs::exists(dir_ / "home/gatehold/settings.db"));

    // The battle reads the installed tables (a missing one is in the report's errors).
    ASSERT_EQ(Play("--headless --memory-store --scene Game --seconds 1", out, err), 0) << Slurp(err);
    EXPECT_TRUE(Has(Slurp(out), "\"errors\": []")) << Slurp(out);
}

TEST_F(Installation, MenuEntryStartsTheGameWithItsIconAtEverySize) {
    if (!GATEHOLD_INSTALLS_MENU_ENTRY) GTEST_SKIP() << "a build without the window front end has no menu entry";
    Install();
    std::string entry = Slurp((prefix_ / "share/applications/gatehold.desktop").string());
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Exec=gatehold\n", "Icon=gatehold\n", "Terminal=false\n"})
        EXPECT_TRUE(Has(entry, line)) << line << " missing from\n" << entry;
    for (int size : kIconSizes) {
        std::string side = std::to_string(size);
        fs::path icon = prefix_ / ("share/icons/hicolor/" + side + "x" + side + "/apps/gatehold.png");
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
}

TEST_F(Installation, AMissingDataFolderIsOneErrorNamingWhereItLooked) {
    Install();
    fs::rename(prefix_ / "share/gatehold", prefix_ / "share/gatehold-moved");
    std::string out = Path("out.json"), err = Path("err.txt");
    EXPECT_EQ(Play("--headless --memory-store --seconds 1", out, err), 4);
    fs::path bin = fs::canonical(prefix_ / "bin");
    EXPECT_EQ(Slurp(err), "gatehold: no data folder (a folder with the game's Cfg/ tables) in " + (bin / "data").string() +
                              ", " + (bin.parent_path() / "share/gatehold").string() + "; give one with --data DIR\n");
    EXPECT_EQ(Slurp(out), "");

    // --data wins over both places, whether or not they hold data.
    ASSERT_EQ(Play("--headless --memory-store --seconds 1 --data '" GATEHOLD_DATA_DIR "'", out, err), 0) << Slurp(err);
    fs::rename(prefix_ / "share/gatehold-moved", prefix_ / "share/gatehold");
    EXPECT_EQ(Play("--headless --memory-store --seconds 1 --data '" + elsewhere_.string() + "'", out, err), 4);
    EXPECT_EQ(Slurp(err), "gatehold: no data folder (a folder with the game's Cfg/ tables) in " + elsewhere_.string() + "\n");
}

// The control fields dpkg-deb prints for `fields` of `package`.
std::string ControlFields(const std::string& package, const std::string& fields, const std::string& out) {
    EXPECT_EQ(RunCommand("dpkg-deb -f '" + package + "' " + fields, out), 0) << Slurp(out);
    return Slurp(out);
}

// The package names of a Depends field, versions and alternatives aside.
std::set<std::string> DependedOn(const std::string& depends) {
    std::set<std::string> names;
    std::istringstream in(depends.substr(depends.find(':') + 1));
    for (std::string item; std::getline(in, item, ',');) {
        std::istringstream words(item);
        std::string name;
        words >> name;
        names.insert(name);
    }
    return names;
}

// The regular files of a package, as its listing spells them ("./usr/bin/gatehold").
std::set<std::string> PackageFiles(const std::string& package, const std::string& out) {
    EXPECT_EQ(RunCommand("dpkg-deb -c '" + package + "'", out), 0) << Slurp(out);
    std::set<std::string> files;
    std::istringstream in(Slurp(out));
    for (std::string line; std::getline(in, line);) {
        if (line.front() == '-') files.insert(line.substr(line.rfind(' ') + 1));
    }
    return files;
}

TEST_F(Installation, DebianPackageHoldsTheGameAndNamesTheLibrariesItNeeds) {
    if (!GATEHOLD_INSTALLS_MENU_ENTRY) GTEST_SKIP() << "a build without the window front end is not packaged for players";
    std::string out = Path("cpack.txt");
    if (RunCommand("command -v dpkg-deb && command -v dpkg-shlibdeps && test -x '" GATEHOLD_CPACK "'", out) != 0)
        GTEST_SKIP() << "cpack, dpkg-deb or dpkg-shlibdeps (dpkg-dev) is missing";
    fs::path packages = dir_ / "packages";
    ASSERT_EQ(RunCommand("cd '" + elsewhere_.string() + "' && '" GATEHOLD_CPACK "' -G DEB --config '" GATEHOLD_BUILD_DIR
                         "/CPackConfig.cmake' -B '" + packages.string() + "'",
                         out),
              0)
        << Slurp(out);
    std::vector<fs::path> debs;
    for (const auto& entry : fs::directory_iterator(packages))
        if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    ASSERT_EQ(debs.size(), 1u) << Slurp(out);
    std::string deb = debs.front().string();
    EXPECT_TRUE(debs.front().filename().string().starts_with("gatehold_")) << deb;

    EXPECT_EQ(ControlFields(deb, "Package Section", out), "Package: gatehold\nSection: games\n");
    std::set<std::string> depends = DependedOn(ControlFields(deb, "Depends", out));
    for (const char* runtime : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libepoxy0", "libgl1", "libfreetype6",
                                "libsqlite3-0", "libpng16-16", "fonts-wqy-microhei", "libstdc++6", "libc6"})
        EXPECT_TRUE(depends.count(runtime)) << runtime << " missing from " << Slurp(out);
    for (const auto& name : depends) EXPECT_FALSE(name.ends_with("-dev")) << name;

    EXPECT_EQ(PackageFiles(deb, out), ExpectedFiles("./usr/"));
}

}  // namespace
