// The platform layer: values keep their type, empty pointers raise instead of
// crashing, the registration store round-trips and is written safely, keyed
// collections and icons.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plat/platform.h"

namespace {

using plat::Variant;
using plat::VarType;

// Each factory keeps its own type, so equal numbers of different types compare unequal. true is
// -1, as an automation boolean is.
TEST(Variant, KeepsItsAutomationType) {
    EXPECT_EQ(Variant::integer(15).type(), VarType::Integer);
    EXPECT_EQ(Variant::long_(15).type(), VarType::Long);
    EXPECT_EQ(Variant::dbl(15).type(), VarType::Double);
    EXPECT_FALSE(Variant::integer(15) == Variant::dbl(15));
    EXPECT_EQ(Variant::boolean(true).integral(), -1);
    EXPECT_EQ(Variant::boolean(false).integral(), 0);
    EXPECT_EQ(Variant::long_(80573).asLong(), 80573);
    // asInteger refuses a Long rather than narrowing it.
    EXPECT_THROW(Variant::long_(1).asInteger(), plat::Error);
}

TEST(Variant, NumericConversionAsAutomationDoesIt) {
    // An empty Variant converts to 0.0, while a null one raises. Spaces around a number are
    // allowed.
    EXPECT_EQ(Variant().toDouble(), 0.0);
    EXPECT_EQ(Variant::string(" 12.5 ").toDouble(), 12.5);
    EXPECT_EQ(Variant::byte(200).toDouble(), 200.0);
    try {
        Variant::string("abc").toDouble();
        // Reached only if the conversion returned instead of raising.
        FAIL();
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.code(), plat::hr::TYPE_MISMATCH);
    }
    // Text counts only when it reads as a finite number.
    for (const char* text : {"", "  ", "nan", "-nan", "NaN", "inf", "-inf", " Infinity ", "1e999", "12abc"}) {
        try {
            Variant::string(text).toDouble();
            ADD_FAILURE() << '"' << text << "\" was taken as a number";
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.code(), plat::hr::TYPE_MISMATCH) << text;
        }
    }
    EXPECT_EQ(Variant::string("-1e-3").toDouble(), -0.001);
    EXPECT_THROW(Variant::null().toDouble(), plat::Error);
    EXPECT_FALSE(Variant::null().numeric().has_value());
    // Text is the short form 0.1, not a long decimal expansion.
    EXPECT_EQ(Variant::dbl(0.1).toText(), "0.1");
    EXPECT_EQ(Variant::integer(-7).toText(), "-7");
}

// Two interfaces, each with its own IID. ThingImpl implements only Thing, so a query for Other
// must fail.
struct Thing : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("11111111-2222-3333-4444-555555555555");
    virtual int value() = 0;
};
struct Other : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("11111111-2222-3333-4444-666666666666");
};
// Counts live ThingImpl objects, which shows when the last reference has released the object.
int gAlive = 0;
struct ThingImpl final : plat::Object<Thing> {
    ThingImpl() { ++gAlive; }
    ~ThingImpl() override { --gAlive; }
    int value() override { return 42; }
};

// Calling through, or querying, a Ptr that holds nothing raises OBJECT_NOT_SET instead of
// dereferencing null. tryQuery answers with an empty pointer.
TEST(Ptr, EmptyPointerRaisesInsteadOfCrashing) {
    plat::Ptr<Thing> none;
    try {
        none->value();
        FAIL();
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.code(), plat::hr::OBJECT_NOT_SET);
    }
    EXPECT_THROW(none.query<plat::IUnknown>(), plat::Error);
    EXPECT_FALSE(none.tryQuery<plat::IUnknown>());
}

TEST(Ptr, ReferenceCountingAndInterfaceQueries) {
    {
        // The object starts with one reference, held by t.
        auto t = plat::makeObject<ThingImpl, Thing>();
        EXPECT_EQ(gAlive, 1);
        auto u = t.query<plat::IUnknown>();
        auto copy = t;
        EXPECT_EQ(copy->value(), 42);
        // The IUnknown got by the query and the Thing pointer are the same object.
        EXPECT_TRUE(plat::sameObject(t.get(), u.get()));
        EXPECT_THROW(t.query<Other>(), plat::Error);
        EXPECT_FALSE(t.tryQuery<Other>());
    }
    // Leaving the block drops t, u and copy. A count back at 0 shows all three references were
    // counted and the object was destroyed once.
    EXPECT_EQ(gAlive, 0);
}

TEST(Guid, ParsesAndPrintsTheRegistryForm) {
    // Braces are accepted and printed back, with hex digits in upper case.
    constexpr auto g = plat::Guid::parse("{6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4101}");
    EXPECT_EQ(g.toString(), "{6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4101}");
    // The first field 6A1C2F40 is stored little-endian, so byte 0 is 0x40. Byte 15 is the last
    // pair, 01.
    EXPECT_EQ(g.bytes()[0], 0x40);  // first field little-endian
    EXPECT_EQ(g.bytes()[15], 0x01);
    // A truncated GUID raises a C string, not plat::Error.
    EXPECT_THROW(plat::Guid::parse("6A1C2F40-5D3E-4B7A-9C21"), const char*);
}

TEST(RegistrationStore, RoundTripsAndRemovesTrees) {
    // The process id keeps parallel runs from sharing a file. A leftover from an earlier run is
    // removed first.
    auto path = std::filesystem::temp_directory_path() / ("qrv_store_test_" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    {
        plat::RegistrationStore s(path.string());
        s.set("CLSID\\{X}", "", "Thing");
        s.set("CLSID\\{X}\\InprocServer32", "ThreadingModel", "Apartment");
        // {XY} shares the text prefix of {X}. It must survive removeTree on {X}, so removal
        // matches whole key names, not text prefixes.
        s.set("CLSID\\{XY}", "", "kept: a sibling with a longer name");
        // A tab in the name, and a newline and trailing backslash in the value, must come back
        // unchanged from the file.
        s.set("Odd", "tab\tname", "line\nbreak\\");
        s.save();
    }
    {
        // A second store on the same path reads back what the first one saved.
        plat::RegistrationStore s(path.string());
        EXPECT_EQ(s.get("CLSID\\{X}\\InprocServer32", "ThreadingModel"), "Apartment");
        EXPECT_EQ(s.get("Odd", "tab\tname"), "line\nbreak\\");
        // Removing a key removes its subkeys with it.
        s.removeTree("CLSID\\{X}");
        EXPECT_FALSE(s.hasKey("CLSID\\{X}"));
        EXPECT_FALSE(s.hasKey("CLSID\\{X}\\InprocServer32"));
        EXPECT_TRUE(s.hasKey("CLSID\\{XY}"));
    }
    std::filesystem::remove(path);
}

// Construction refuses a relative path, a path that is a directory, and a path whose directory
// does not exist.
TEST(RegistrationStore, RejectsPathsThatAreNotAbsoluteFiles) {
    EXPECT_THROW(plat::RegistrationStore("relative/store"), plat::Error);
    EXPECT_THROW(plat::RegistrationStore(std::filesystem::temp_directory_path().string()), plat::Error);
    EXPECT_THROW(plat::RegistrationStore("/no/such/directory/store"), plat::Error);
}

// ---------------------------------------------------------------- writing the store

// A directory of its own for each test, removed afterwards.
class StoreWrite : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qrv_store_XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, which is why the string's own buffer is passed.
        // ASSERT stops the test if no directory was made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        store_ = dir_ / "registry";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Reads the whole file as bytes, so escapes and line endings are compared exactly.
    static std::string contents(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // The names in the test's directory.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A store with one key, written by the store itself.
    void saveOne(const std::string& value) {
        plat::RegistrationStore s(store_.string());
        s.set("CLSID\\{X}", "", value);
        s.save();
    }
    // lstat reports a symbolic link as itself rather than its target. The mask keeps the
    // permission, setuid, setgid and sticky bits.
    static mode_t modeOf(const std::filesystem::path& p) {
        struct stat st{};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    }

    std::filesystem::path dir_;
    std::filesystem::path store_;
};

// Links are planted at likely temporary names, pointing at a file outside the store. After a save
// the checks are: that file is untouched, each link is still the same link, the store is a regular
// file holding the new value, and the directory holds nothing more than before.
TEST_F(StoreWrite, APlantedSymbolicLinkIsNotFollowed) {
    saveOne("old");
    const auto victim = dir_ / "victim";
    write(victim, "not the store's\n");
    // Links at the name the temporary file once had, and at names like it.
    const std::string pid = std::to_string(::getpid());
    // Names with and without the process id, plus a hidden variant, so a temporary name built from
    // any of them would meet a link.
    const std::vector<std::string> links = {"registry.tmp" + pid, "registry.tmp", ".registry.tmp" + pid};
    for (const std::string& name : links) std::filesystem::create_symlink(victim, dir_ / name);

    saveOne("new");
    EXPECT_EQ(contents(victim), "not the store's\n");
    for (const std::string& name : links) {
        EXPECT_TRUE(std::filesystem::is_symlink(dir_ / name)) << name;
        EXPECT_EQ(std::filesystem::read_symlink(dir_ / name), victim) << name;
    }
    EXPECT_FALSE(std::filesystem::is_symlink(store_));
    EXPECT_EQ(plat::RegistrationStore(store_.string()).get("CLSID\\{X}", ""), "new");
    std::vector<std::string> expected = {"registry", "victim"};
    expected.insert(expected.end(), links.begin(), links.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected) << "a temporary file is left";
}

TEST_F(StoreWrite, TheStoreKeepsItsPermissions) {
    // Each mode, read-only 0400 included, must survive a save that replaces the file. The store is
    // removed after each round, so the next round starts fresh.
    for (mode_t mode : {0600, 0640, 0644, 0400}) {
        saveOne("before");
        ASSERT_EQ(::chmod(store_.c_str(), mode), 0);
        saveOne("after");
        EXPECT_EQ(modeOf(store_), mode) << std::oct << mode;
        EXPECT_EQ(plat::RegistrationStore(store_.string()).get("CLSID\\{X}", ""), "after");
        std::filesystem::remove(store_);
    }
    // A new store is made as any new file is: the process's umask applies.
    const mode_t old = ::umask(027);
    saveOne("new");
    ::umask(old);
    EXPECT_EQ(modeOf(store_), 0640u);
    // Nothing but the store is left after a first save.
    EXPECT_EQ(entries(), std::vector<std::string>{"registry"});
}

// Saves a store of many keys in a child process that may write at most `limit`
// bytes to any file; answers how the child ended (0 saved, 3 raised E_FAIL).
int saveWithFileSizeLimit(const std::string& path, rlim_t limit) {
    // The size limit is set in a child, so it cannot affect the test process itself.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Without this, passing the limit would kill the child with SIGXFSZ instead of letting the
        // write fail.
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        // Soft and hard limits alike, so the child cannot raise the limit again.
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        int code = 4;
        try {
            plat::RegistrationStore s(path);
            // 200 keys with 40-character values make a store far larger than the 1000 bytes the
            // test allows.
            for (int i = 0; i < 200; ++i) s.set("CLSID\\{" + std::to_string(i) + "}", "", std::string(40, 'x'));
            s.save();
            code = 0;
        } catch (const plat::Error& e) {
            // 3 for E_FAIL and 5 for any other plat::Error, so the parent can tell them apart.
            code = e.code() == plat::hr::E_FAIL ? 3 : 5;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal answers 100 plus the signal number, which cannot be confused with
    // the small exit codes above.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(StoreWrite, AFailedWriteLeavesTheOldStoreAndNoTemporaryFile) {
    saveOne("old");
    const std::string before = contents(store_);
    // Keeps the old store under the limit, so it is the larger new store that fails to be written.
    ASSERT_LT(before.size(), 1000u);
    EXPECT_EQ(saveWithFileSizeLimit(store_.string(), 1000), 3) << "the write did not fail with E_FAIL";
    // The old store is still the one on disk, byte for byte, and no temporary file stays behind.
    EXPECT_EQ(contents(store_), before);
    EXPECT_EQ(entries(), std::vector<std::string>{"registry"});
    // The same store with room to write is saved.
    EXPECT_EQ(saveWithFileSizeLimit(store_.string(), RLIM_INFINITY), 0);
    // {199} is the last key the child sets, so its presence shows the whole store was written.
    EXPECT_TRUE(plat::RegistrationStore(store_.string()).hasKey("CLSID\\{199}"));
    EXPECT_EQ(entries(), std::vector<std::string>{"registry"});
}

TEST_F(StoreWrite, AFailedReplaceRemovesTheTemporaryFile) {
    saveOne("old");
    plat::RegistrationStore s(store_.string());
    s.set("CLSID\\{Y}", "", "new");
    // The store's path turns into a directory after it was opened: the rename fails.
    std::filesystem::remove(store_);
    std::filesystem::create_directory(store_);
    // The directory holds a file, so renaming a file onto it fails.
    write(store_ / "inside", "x");
    try {
        s.save();
        ADD_FAILURE() << "saved over a directory";
    } catch (const plat::Error& e) {
        // The failed replace is reported as E_FAIL.
        EXPECT_EQ(e.code(), plat::hr::E_FAIL);
    }
    // Only the directory at the store's name is left: the temporary file was removed and the
    // directory's content kept.
    EXPECT_EQ(entries(), std::vector<std::string>{"registry"});
    EXPECT_EQ(contents(store_ / "inside"), "x");
}

// Positions run from 1: Item(2) is the second entry and Key(0) raises. Keys are unique, so a
// second k2 raises, and an entry added without a key has none. After position 1 is removed, the
// keyed entry moves up to position 1.
TEST(KeyedCollection, AddressesByPositionAndKey) {
    auto c = plat::newKeyedCollection();
    EXPECT_EQ(c->Count(), 0);
    c->Add(Variant::integer(1), std::nullopt);
    c->Add(Variant::string("two"), std::string("k2"));
    EXPECT_EQ(c->Count(), 2);
    EXPECT_TRUE(c->Item(Variant::long_(2)) == Variant::string("two"));
    EXPECT_TRUE(c->Item(Variant::string("k2")) == Variant::string("two"));
    EXPECT_THROW(c->Item(Variant::long_(3)), plat::Error);
    EXPECT_THROW(c->Add(Variant(), std::string("k2")), plat::Error);
    EXPECT_EQ(c->Key(1), std::nullopt);
    EXPECT_EQ(c->Key(2), std::optional<std::string>("k2"));
    EXPECT_THROW(c->Key(0), plat::Error);
    EXPECT_THROW(c->Key(3), plat::Error);
    c->Remove(Variant::long_(1));
    EXPECT_EQ(c->Count(), 1);
    EXPECT_EQ(c->Key(1), std::optional<std::string>("k2"));
}

// A Long array compares by length and elements. It is not numeric and cannot be converted to a
// number, text or single Long, and asLongArray refuses a single Long in turn.
TEST(Variant, LongArrayKeepsItsElementsAndType) {
    Variant a = Variant::longArray({3, 80573, 0});
    EXPECT_EQ(a.type(), plat::VarType::LongArray);
    EXPECT_EQ(a.asLongArray(), (std::vector<std::int32_t>{3, 80573, 0}));
    EXPECT_TRUE(a == Variant::longArray({3, 80573, 0}));
    EXPECT_FALSE(a == Variant::longArray({3, 80573}));
    EXPECT_FALSE(a.isNumeric());
    EXPECT_FALSE(a.numeric());
    EXPECT_THROW(a.toDouble(), plat::Error);
    EXPECT_THROW(a.toText(), plat::Error);
    EXPECT_THROW(a.asLong(), plat::Error);
    EXPECT_THROW(Variant::long_(1).asLongArray(), plat::Error);
}

TEST(Icon, RejectsBytesThatAreNoIcon) {
    // Both a buffer of repeated 0xAB bytes and an empty buffer are refused.
    std::vector<std::uint8_t> junk(100, 0xAB);
    EXPECT_THROW(plat::loadIconPicture(junk), plat::Error);
    EXPECT_THROW(plat::loadIconPicture({}), plat::Error);
}

TEST(VersionBlock, SerializesAndParses) {
    plat::VersionBlock b;
    b.fileVersion[0] = 1;
    b.strings = {{"A", "x"}, {"Empty", ""}};
    auto bytes = b.serialize();
    auto back = plat::VersionBlock::parse(bytes);
    // An empty string value is kept as present: find gives a non-null result whose text is empty.
    ASSERT_NE(back.find("Empty"), nullptr);
    EXPECT_EQ(*back.find("Empty"), "");
    EXPECT_EQ(back.fileVersion[0], 1);
    // Cutting off one byte makes the block unreadable, so parse raises.
    bytes.resize(bytes.size() - 1);
    EXPECT_THROW(plat::VersionBlock::parse(bytes), plat::Error);
}

}  // namespace
