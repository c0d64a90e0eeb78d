/*
 * Tests bundles built from real folders on disk: how a folder maps to one shared object, and how
 * that object serves its property list, localized texts, resource paths and registered nib
 * builders. Each test lays out files in a temporary folder, opens the folder as a bundle and
 * queries it. Since opening the same folder again gives the same object with what it has already
 * read or registered, tests that need a fresh state use a fresh folder. Broken input shows up as
 * empty or fall-back results.
 */
#include "support/TemporaryDirectory.h"

#include <Foundation/NSBundle.h>
#include <Foundation/NSUUID.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using nlohmann::json;

// Prepended to a property list body, so that the reader also has to get past the XML declaration
// and the document type.
static const char* const plistHeader = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
)";

class NSBundleTest : public ::testing::Test {
protected:
    // A bundle in a folder of its own: bundles are shared per folder for the life of the process.
    std::shared_ptr<NSBundle> makeBundle(
        const std::string& name, const std::map<std::string, std::string>& files)
    {
        for (const auto& [file, text] : files)
            folder.writeFile(name + "/" + file, text);
        // Comes after the files because a bundle without files has no folder yet, and before the
        // lookup because a missing folder gives no bundle.
        std::filesystem::create_directories(folder.pathOf(name));
        return NSBundle::bundleWithPath(folder.pathOf(name));
    }

    TemporaryDirectory folder;
};

// Records the owner its builder received, so that a test can see the owner arrive. The reference
// is weak, so loaded objects do not keep their owner alive.
class NibObject final : public NSObject {
public:
    explicit NibObject(std::weak_ptr<NSObject> owner)
        : owner(std::move(owner))
    {
    }
    std::weak_ptr<NSObject> owner;
};

TEST_F(NSBundleTest, ABundleIsAFolderAndOneObjectPerFolder)
{
    folder.writeFile("file", "");
    const auto bundle = makeBundle("Velmora.bundle", {});
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->bundlePath(), std::filesystem::canonical(folder.pathOf("Velmora.bundle")).string());
    // A trailing slash or a "./" in the path must lead to the same object, not merely to an equal
    // one: the pointers are compared.
    EXPECT_EQ(NSBundle::bundleWithPath(folder.pathOf("Velmora.bundle/")), bundle);
    EXPECT_EQ(NSBundle::bundleWithPath(folder.pathOf("./Velmora.bundle")), bundle);
    EXPECT_FALSE(NSBundle::bundleWithPath(folder.pathOf("file")));
    EXPECT_FALSE(NSBundle::bundleWithPath(folder.pathOf("missing")));
    EXPECT_FALSE(NSBundle::bundleWithPath(""));
}

TEST_F(NSBundleTest, InfoDictionaryReadsTheXMLPropertyList)
{
    const auto bundle
        = makeBundle("Velmora.bundle", {{"Info.plist", std::string(plistHeader) + R"(<plist version="1.0">
<dict>
    <key>CFBundleShortVersionString</key> <string>1.4 &amp; more</string>
    <key>Build</key> <integer>42</integer>
    <key>Offset</key> <integer> -7 </integer>
    <key>Ratio</key> <real>0.5</real>
    <key>Enabled</key> <true/>
    <key>Hidden</key> <false/>
    <!-- left out: kinds JSON does not have -->
    <key>Built</key> <date>2024-03-05T13:07:09Z</date>
    <key>Icon</key> <data>AAEC</data>
    <key>Names</key> <array><string>a</string><integer>1</integer><dict/></array>
    <key>Nested</key> <dict><key>Empty</key><string></string></dict>
</dict>
</plist>
)"}});
    ASSERT_TRUE(bundle);
    // The date and the data entries are missing here on purpose, as they are skipped without
    // spoiling the entries around them. " -7 " shows that blanks around an integer are accepted,
    // and "&amp;" that entities are resolved.
    const json expected = {
        {"CFBundleShortVersionString", "1.4 & more"},
        {"Build", 42},
        {"Offset", -7},
        {"Ratio", 0.5},
        {"Enabled", true},
        {"Hidden", false},
        {"Names", json::array({"a", 1, json::object()})},
        {"Nested", {{"Empty", ""}}},
    };
    EXPECT_EQ(bundle->infoDictionary(), expected);
    EXPECT_TRUE(bundle->infoDictionary()["Enabled"].is_boolean());
}

TEST_F(NSBundleTest, InfoDictionaryIsEmptyWhenTheFileIsMissingOrBroken)
{
    struct Case {
        std::string name;
        std::string plist; // empty: no file
    };
    // One fault anywhere empties the whole dictionary; a partial result is not kept. The huge
    // integer has twenty digits of 9, about 1e20, which is beyond even an unsigned 64-bit value,
    // and 1.5 is refused as an integer instead of being cut.
    const Case cases[] = {
        {"missing", ""},
        {"not XML", "version = 1"},
        {"unclosed", "<plist><dict><key>a</key><string>x</string>"},
        {"another root", "<html><dict/></html>"},
        {"an array at the top", "<plist><array/></plist>"},
        {"a key without a value", "<plist><dict><key>a</key></dict></plist>"},
        {"a value without a key", "<plist><dict><string>x</string></dict></plist>"},
        {"a fraction as integer", "<plist><dict><key>a</key><integer>1.5</integer></dict></plist>"},
        {"a huge integer", "<plist><dict><key>a</key><integer>99999999999999999999</integer></dict></plist>"},
        {"an unknown kind", "<plist><dict><key>a</key><number>1</number></dict></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> files;
        if (!c.plist.empty())
            files["Info.plist"] = c.plist;
        // The case name doubles as the folder name. With one folder for the whole table, later
        // rows would get the first row's bundle object back.
        const auto bundle = makeBundle(c.name, files);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(bundle->infoDictionary(), json::object());
    }
}

TEST_F(NSBundleTest, LocalizedStringsReadTheStringsTextFormat)
{
    // The raw literal keeps the backslashes, so the table reader resolves the escapes, not the
    // compiler. \U takes four hex digits for one UTF-16 unit, and a pair is joined: D83D and DE00
    // give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. A high half without its partner becomes the
    // replacement character U+FFFD. Comments and line breaks inside quotes are covered too.
    const auto bundle = makeBundle("Velmora.bundle", {{"en.lproj/Localizable.strings", R"(/* Device status
   texts */
"Offline" = "Hors ligne";   // a line comment
"Ready"="Prêt";
"Quote" = "say \"hi\" \\ bye";
"Lines" = "a\nb\tc\rd";
"Unicode" = "\U00E9\UD83D\UDE00";
"Lone" = "\UD83D!";
"Multi
line" = "value";
"Offline" = "Déconnecté";
)"}});
    ASSERT_TRUE(bundle);
    struct Case {
        std::string key;
        std::string expected;
    };
    const Case cases[] = {
        {"Offline", "Déconnecté"}, // the later entry wins
        {"Ready", "Prêt"},
        {"Quote", "say \"hi\" \\ bye"},
        {"Lines", "a\nb\tc\rd"},
        {"Unicode", "é\xF0\x9F\x98\x80"},
        {"Lone", "\xEF\xBF\xBD!"},
        {"Multi\nline", "value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // An empty table name stands for "Localizable", so both calls must agree. The default
        // value has no effect once the key is found.
        EXPECT_EQ(bundle->localizedStringForKey(c.key, "", ""), c.expected);
        EXPECT_EQ(bundle->localizedStringForKey(c.key, "ignored when found", "Localizable"), c.expected);
    }
}

TEST_F(NSBundleTest, AMissingKeyGivesTheDefaultValueElseTheKey)
{
    const auto bundle
        = makeBundle("Velmora.bundle", {{"en.lproj/Localizable.strings", R"("Ready" = "Prêt";)"}});
    ASSERT_TRUE(bundle);
    // With an empty default the key itself comes back, so a missing translation still shows some
    // text.
    EXPECT_EQ(bundle->localizedStringForKey("ElementNotFoundMsg", "", ""), "ElementNotFoundMsg");
    EXPECT_EQ(bundle->localizedStringForKey("ElementNotFoundMsg", "Not found", ""), "Not found");
    // The key exists in the Localizable table, but a missing table does not fall back to that one:
    // the result is the key, not its translation.
    EXPECT_EQ(bundle->localizedStringForKey("Ready", "", "Missing"), "Ready"); // no such table
}

TEST_F(NSBundleTest, ABrokenTableHasNoEntries)
{
    struct Case {
        std::string name;
        std::string table;
    };
    // The row with the unclosed comment holds a complete entry before the fault. It must be
    // dropped as well, so a table counts as a whole or not at all.
    const Case cases[] = {
        {"no semicolon", R"("Ready" = "Prêt")"},
        {"no equals sign", R"("Ready" "Prêt";)"},
        {"unclosed text", R"("Ready" = "Prêt;)"},
        {"unclosed comment", R"("Ready" = "Prêt"; /* ...)"},
        {"bad escape", R"("Ready" = "\U00G9";)"},
        {"not UTF-8", "\"Ready\" = \"Pr\xEAt\";"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bundle = makeBundle(c.name, {{"en.lproj/Localizable.strings", c.table}});
        ASSERT_TRUE(bundle);
        // Getting the key back means that no entry was found; "Prêt" would mean that part of the
        // broken table was kept.
        EXPECT_EQ(bundle->localizedStringForKey("Ready", "", ""), "Ready");
    }
}

TEST_F(NSBundleTest, ATableIsReadOnceAndKept)
{
    const auto bundle = makeBundle("Velmora.bundle",
        {{"en.lproj/Localizable.strings", R"("Ready" = "Prêt";)"},
            {"en.lproj/Overlay.strings", R"("Ready" = "Go";)"}});
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->localizedStringForKey("Ready", "", ""), "Prêt");
    // Rewrites the file after its first use. The old text must still come back, which shows that
    // the table is not read from disk again.
    folder.writeFile("Velmora.bundle/en.lproj/Localizable.strings", R"("Ready" = "Changed";)");
    EXPECT_EQ(bundle->localizedStringForKey("Ready", "", ""), "Prêt");
    // Tables are kept apart by name: the same key gives another text here, and having read the
    // first table does not hide the second.
    EXPECT_EQ(bundle->localizedStringForKey("Ready", "", "Overlay"), "Go");
}

TEST_F(NSBundleTest, ThreadsReadTextsAndTheDictionaryAtOnce)
{
    const auto bundle = makeBundle("Velmora.bundle",
        {{"en.lproj/Localizable.strings", R"("Ready" = "Prêt";)"},
            {"Info.plist",
                "<plist><dict><key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>"}});
    ASSERT_TRUE(bundle);
    // Sized before the threads start, so the references they capture stay valid and no two threads
    // write to the same string.
    std::vector<std::string> texts(4);
    std::vector<std::string> versions(4);
    {
        // The scope ends by joining the threads, after which the results can be read without a
        // lock. The test has asked for nothing from the bundle before this point, so the first
        // requests may overlap.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < texts.size(); ++i)
            threads.emplace_back([&bundle, &text = texts[i], &version = versions[i]] {
                text = bundle->localizedStringForKey("Ready", "", "");
                version = bundle->infoDictionary().value("CFBundleShortVersionString", "");
            });
    }
    EXPECT_EQ(texts, std::vector<std::string>(4, "Prêt"));
    EXPECT_EQ(versions, std::vector<std::string>(4, "1.0"));
}

TEST_F(NSBundleTest, ResourcesAreFoundInTheRootFolderThenInEnglish)
{
    // The entry "passed.png/inside" is there to create a folder named passed.png, which has the
    // name of a resource but is not a file. The contents of the two refresh-green.png files do not
    // matter, since only paths are compared.
    const auto bundle = makeBundle("Velmora.bundle",
        {{"refresh-green.png", "root"}, {"en.lproj/refresh-green.png", "english"},
            {"en.lproj/micky_pointer.png", "english"}, {"passed.png/inside", ""}});
    ASSERT_TRUE(bundle);
    const std::string root = bundle->bundlePath();
    EXPECT_EQ(bundle->pathForResource("refresh-green", "png"), root + "/refresh-green.png");
    EXPECT_EQ(bundle->pathForResource("micky_pointer", "png"), root + "/en.lproj/micky_pointer.png");
    // With an empty type the name is taken as it stands, extension included, and no dot is added.
    EXPECT_EQ(bundle->pathForResource("refresh-green.png", ""), root + "/refresh-green.png");
    EXPECT_FALSE(bundle->pathForResource("preview_fail", "png"));
    EXPECT_FALSE(bundle->pathForResource("passed", "png")); // a folder is no resource
    EXPECT_FALSE(bundle->pathForResource("", "png"));
}

TEST_F(NSBundleTest, NibsAreTheirBuildersResults)
{
    const auto bundle = makeBundle("Velmora.bundle", {});
    ASSERT_TRUE(bundle);
    bundle->registerNib("VEBadge", [](const std::shared_ptr<NSObject>& owner) {
        return std::vector<std::shared_ptr<NSObject>> {
            std::make_shared<NibObject>(owner), std::make_shared<NSObject>()};
    });
    const auto owner = std::make_shared<NSObject>();

    // Looks the bundle up by path again, so the builder registered through one pointer must be
    // found through another. The builder's objects come back in its own order, hence the check of
    // index 0.
    const auto objects = NSBundle::bundleWithPath(bundle->bundlePath())->loadNibNamed("VEBadge", owner);
    ASSERT_EQ(objects.size(), 2u);
    const auto badge = std::dynamic_pointer_cast<NibObject>(objects[0]);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->owner.lock(), owner);
    // A name without a builder gives an empty list, not an error.
    EXPECT_TRUE(bundle->loadNibNamed("PreviewMessage", owner).empty());
}

TEST_F(NSBundleTest, ANibMayLoadAnotherAndARegistrationReplacesTheOldOne)
{
    const auto bundle = makeBundle("Velmora.bundle", {});
    ASSERT_TRUE(bundle);
    // The bundle keeps the builder, so a builder that held the bundle strongly would form a cycle
    // and neither would be released.
    std::weak_ptr<NSBundle> weakBundle = bundle;
    bundle->registerNib("Inner", [](const std::shared_ptr<NSObject>&) {
        return std::vector<std::shared_ptr<NSObject>> {std::make_shared<NSObject>()};
    });
    // This builder calls back into the bundle while its own load is still under way. Holding a
    // plain mutex around the builder call would deadlock here.
    bundle->registerNib("Outer", [weakBundle](const std::shared_ptr<NSObject>& owner) {
        return weakBundle.lock()->loadNibNamed("Inner", owner);
    });
    EXPECT_EQ(bundle->loadNibNamed("Outer", nullptr).size(), 1u);

    // The new builder returns nothing, so the count going from 1 to 0 proves that the old one no
    // longer runs.
    bundle->registerNib(
        "Outer", [](const std::shared_ptr<NSObject>&) { return std::vector<std::shared_ptr<NSObject>> {}; });
    EXPECT_TRUE(bundle->loadNibNamed("Outer", nullptr).empty());
}

// Lives in the test program, so its address leads to the program's folder.
static const int symbolInTheTestProgram = 0;

TEST_F(NSBundleTest, ALibrarysBundleIsTheFolderBesideItElseTheFallBack)
{
    const auto fallBack = makeBundle("source/Velmora.bundle", {});
    ASSERT_TRUE(fallBack);
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A fresh UUID in the name ensures that no such folder lies beside the program yet, and that
    // test runs at the same time do not meet in the shared program folder.
    const std::string name = "Test-" + NSUUID().UUIDString() + ".bundle";

    // Nothing is installed beside the program so far, so the fall-back is used. The pointer is
    // compared: it must be the bundle object opened above.
    EXPECT_EQ(NSBundle::bundleBesideLibraryContaining(&symbolInTheTestProgram, name, fallBack->bundlePath()),
        fallBack);
    // A null address belongs to no library, so there is no folder to search and the fall-back
    // decides.
    EXPECT_EQ(NSBundle::bundleBesideLibraryContaining(nullptr, name, fallBack->bundlePath()), fallBack);
    EXPECT_FALSE(
        NSBundle::bundleBesideLibraryContaining(&symbolInTheTestProgram, name, folder.pathOf("missing")));
    EXPECT_FALSE(NSBundle::bundleBesideLibraryContaining(&symbolInTheTestProgram, name, ""));

    // A bundle installed beside the program takes precedence over the fall-back.
    const auto installed = programFolder / name;
    ASSERT_TRUE(std::filesystem::create_directory(installed));
    const auto found
        = NSBundle::bundleBesideLibraryContaining(&symbolInTheTestProgram, name, fallBack->bundlePath());
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // leave the folder beside the program.
    std::filesystem::remove(installed);
    ASSERT_TRUE(found);
    // The folder is gone by now. weakly_canonical accepts a path whose last part does not exist,
    // where canonical would fail.
    EXPECT_EQ(found->bundlePath(), std::filesystem::weakly_canonical(installed).string());
}
