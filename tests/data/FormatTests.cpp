/*
 * Pins down the formats of stored data: the JSON text of user and master data, and the encrypted
 * container around a save. The JSON tests compare exact text in both directions and list what the
 * reader forgives and what it refuses. The container tests exchange files with the openssl and
 * gzip commands and then try wrong keys, vectors and sizes. Json and Containers are two names for
 * the DataTest fixture, whose constructor sets up the resolvers before each test.
 */
#include "data/DataTest.h"
#include "data/master/MasterData.h"
#include "data/serialize/Container.h"
#include "data/serialize/CryptoUtility.h"
#include "data/serialize/MasterDataJsonResolver.h"
#include "data/serialize/UserDataJsonResolver.h"
#include "data/user/UserData.h"
#include "engine/io/Gzip.h"

#include "BuildSettings.h"

namespace Vantor {
namespace {

using namespace Engine;
using namespace Tests;
using Json = DataTest;
using Containers = DataTest;

TEST_F(Json, TheSaveHasAFixedText) {
    // Covers a negative number, the largest 64-bit value and an empty list.
    UserData::AreaList areas{std::make_shared<UserAreaData>(-18, INT64_MAX, UserAreaData::SharkList()),
                             std::make_shared<UserAreaData>()};
    // The name holds each short escape, a control byte and a character of several bytes. The
    // expected text shows that the slash, the control byte and the character are written as they
    // are.
    areas[0]->AddShark(*MasterData::SharkMaster().Find(SharkType::TigerShark), 19, "\"\\\b\f\n\r\t/\x01鮫");
    // Nearly every member has a number of its own, so two swapped keys would show in the text. The
    // keys are fixed numbers and not positions: object 3 has no 0, 4 or 7.
    const UserData data("1.2", UserTutorialData(100), {1, 2, 3, 4, 5, 6}, {Observable(7), 8, 9},
                        {10, 11, 12, 13, 14, 15, 16, "id"}, UserVideoRewardData(17), areas, 1);
    const std::string text =
        R"({"v":"1.2","0":{"0":100},"1":{"0":1,"1":2,"2":3,"3":4,"4":5,"5":6},"2":{"0":7,"1":8,"2":9},)"
        R"("3":{"1":10,"2":11,"3":12,"5":13,"6":14,"8":15,"9":16,"10":"id"},"4":{"0":17},)"
        R"("5":[{"0":-18,"1":9223372036854775807,"2":[{"0":3,"1":19,"2":"\"\\\b\f\n\r\t/)"
        "\x01"
        R"(鮫"}]},{"0":0,"1":0,"2":[]}],"6":1})";
    EXPECT_EQ(ToJson(data), text);
    // Reading the text and writing it again must lose nothing.
    EXPECT_EQ(ToJson(FromJson<UserData>(text)), text);
}

TEST_F(Json, ReadingTakesAnyOrderSkipsTheUnknownAndFillsInTheMissing) {
    for (const char* text : {"{}", R"({"v":null,"0":null,"1":null,"5":null})", R"({"3":{"0":1,"4":"x","7":[]}})"})
        EXPECT_EQ(ToJson(FromJson<UserData>(text)), ToJson(UserData())) << text;
    // A missing settings object keeps the default volume of 100, but one that is present and empty
    // gives 0: inside it, missing members become zero.
    EXPECT_EQ(FromJson<UserData>("{}").Setting().SeVolume(), 100);
    EXPECT_EQ(FromJson<UserData>(R"({"1":{}})").Setting().SeVolume(), 0);

    // The first text mixes order and white space. The second skips a nested value whose string
    // holds closing brackets, does not take an escaped key for the plain 0, and lets the later of
    // two equal keys win. The third joins a surrogate pair into one character and turns a lone
    // half into the replacement character.
    const std::pair<const char*, const char*> sharks[] = {
        {" {\"2\" :\"a\" ,\n\t\"1\":2, \"0\":1 } ", R"({"0":1,"1":2,"2":"a"})"},
        {R"({"x\"":{"0":[9,-1.5E+3,"]}",true,false,null,{}]},"\u0030":5,"1":1,"1":2})", R"({"0":0,"1":2,"2":""})"},
        {R"({"2":"\/\u00e9\ud83e\udd88\ud83ex"})", R"({"0":0,"1":0,"2":"/é🦈�x"})"},
    };
    for (const auto& [text, written] : sharks)
        EXPECT_EQ(ToJson(FromJson<UserSharkData>(text)), written);
}

TEST_F(Json, AnythingElseFailsTheWholeRead) {
    // Numbers must be plain integers in range: 2147483648 is one more than 32 bits hold and
    // 9223372036854775808 one more than 64 bits do. Null, accepted above for whole objects and the
    // version, is refused for a number and inside a list. Values under unknown keys are skipped
    // but must still be well formed.
    for (const char* text : {"",
                             "[]",
                             "{",
                             "{}x",
                             R"({"6":1,})",
                             R"({"6":1 "v":""})",
                             R"({"6":"1"})",
                             R"({"6":null})",
                             R"({"6":1.0})",
                             R"({"6":01})",
                             R"({"6":2147483648})",
                             R"({"4":{"0":9223372036854775808}})",
                             R"({"2":{"0":null}})",
                             R"({"v":{}})",
                             R"({"v":"\q"})",
                             R"({"v":"\u12"})",
                             R"({"v":"\)",
                             R"({"0":1})",
                             R"({"5":[null]})",
                             R"({"5":[{"2":[null]}]})",
                             R"({"x":[1,]})",
                             R"({"x":-})"})
        EXPECT_THROW(FromJson<UserData>(text), JsonError) << text;
    // A million nested arrays under an unknown key must end in a JsonError, so skipping cannot
    // recurse without a limit.
    EXPECT_THROW(FromJson<UserData>(R"({"x":)" + std::string(1'000'000, '[')), JsonError);

    // Tables are stricter than objects: a repeated key is an error here, while in an object the
    // last one wins.
    for (const char* rows : {R"({"2":{},"2":{}})", R"({"two":{}})", R"({"2":null})", R"({"2":5})"})
        EXPECT_THROW(FromJson<AreaMaster>(fmt::format(R"({{"tables":{}}})", rows)), JsonError) << rows;
}

TEST_F(Json, TablesKeepTheirOrderAndAreKeyedByEntryName) {
    const char* text = R"({"tables":{"3":{"0":4,"1":50,"2":6},"-1":{"0":0,"1":0,"2":1}}})";
    const auto areas = FromJson<AreaMaster>(text);
    // Row 3 is written before row -1 again, so rows keep the order of the text and are not sorted
    // by key.
    EXPECT_EQ(ToJson(areas), text);
    EXPECT_EQ(areas.Find(3)->Price(), 50);
    EXPECT_EQ(areas.All().at(1)->MaxUnit(), 1);
    // An unknown key gives a null pointer and not an exception, and a master without tables reads
    // as empty.
    EXPECT_TRUE(areas.Find(4) == nullptr && !areas.Exists(4) && FromJson<SharkMaster>("{}").All().empty());

    const char* row = R"({"0":1,"1":2,"2":3,"3":4,"4":5,"5":6,"6":7,"7":8,"8":9,"9":10,"10":11,"11":12})";
    EXPECT_EQ(ToJson(SharkTable(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)), row);
    EXPECT_EQ(ToJson(FromJson<SharkTable>(row)), row);

    const char* strings = R"({"0":{"b\"":"海\n","a":""}})";
    EXPECT_EQ(FromJson<StringMaster>(strings).FindText("b\""), "海\n");
    EXPECT_EQ(ToJson(FromJson<StringMaster>(strings)), strings);
}

TEST_F(Json, EachResolverAnswersForItsOwnTypes) {
    using namespace Formatters;
    // The counts are fixed, so adding a type to a resolver means changing them here too.
    EXPECT_EQ(UserDataJsonResolver::TypeCount(), 10);
    EXPECT_EQ(MasterDataJsonResolver::TypeCount(), 8);
    // A resolver answers null for a type that is not its own; a type that has no formatter at all
    // throws, as the next check shows.
    EXPECT_EQ(MasterDataJsonResolver::Instance().GetFormatter<UserData>(), nullptr);
    EXPECT_THROW(ToJson(Size()), JsonError);
    EXPECT_EQ(ToJson(std::optional<UserSharkData>()), "null");

    // The unnamed argument only carries the type. The value is read into an Observable and must be
    // written as the bare value, with no object around it.
    const auto roundTrip = []<class T>(T, const char* text) { EXPECT_EQ(ToJson(FromJson<Observable<T>>(text)), text); };
    roundTrip(std::int64_t(), "-5000000000");
    roundTrip(bool(), "true");
    roundTrip(float(), "0.20835");
    roundTrip(double(), "1e+300");
    roundTrip(std::optional<std::string>(), "null");
    roundTrip(std::optional<std::string>(), R"("a")");
}

TEST_F(Containers, TheOpensslAndGzipCommandsReadOursAndWriteOnesThatLoad) {
    // Handed over through the environment, so that the phrase needs no quoting inside the command
    // text.
    setenv("PHRASE", BuildSettings::PASS_PHRASE, 1);
    const auto run = [&](const std::string& command) {
        // Spells out the layout: 16 bytes of salt, 16 of initialization vector, then gzip data
        // under AES-128 in CBC mode, with the key derived by PBKDF2 from the phrase and the salt.
        // A change to the container's layout or iteration count has to be repeated here.
        const std::string prelude = R"sh(
            hex() { od -An -tx1 -j "$1" -N 16 file | tr -d ' \n'; }
            key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt "pass:$PHRASE" -kdfopt "hexsalt:$(hex 0)" \
                -kdfopt iter:11 PBKDF2 | tr -d ':\n')
            cipher() { openssl enc -aes-128-cbc -K "$key" -iv "$(hex 16)" "$@"; }
        )sh";
        return std::system(("set -e; cd '" + dataFolder.Path().string() + "'" + prelude + command).c_str());
    };

    WriteText(DataFile("file"), AsText(Container::Pack(AsBytes("ours")).value()));
    // tail counts from 1, so +33 skips the 32 bytes of salt and vector.
    ASSERT_EQ(run("tail -c +33 file | cipher -d | gzip -d > plain"), 0);
    EXPECT_EQ(ReadText(DataFile("plain")), "ours");

    // Each half is exactly 16 characters, the first read as the salt and the second as the vector.
    WriteText(DataFile("file"), "sixteen of salt.sixteen for iv..");
    WriteText(DataFile("plain"), R"({"2":{"0":4321}})");
    ASSERT_EQ(run("{ cat file; gzip -c plain | cipher; } > com.vantor.dat"), 0);
    EXPECT_EQ(UserData::Instance().Currency().Point().Value(), 4321);
}

TEST_F(Containers, EachHasItsOwnSaltAndVectorAndABoundedSize) {
    Cipher::Block salts[2], ivs[2];
    const Bytes empty = CryptoUtility::Encrypt({}, salts[0], ivs[0]).value();
    ASSERT_TRUE(CryptoUtility::Encrypt({}, salts[1], ivs[1]));
    // An empty result is a success and differs from the missing value of a failure.
    EXPECT_EQ(CryptoUtility::Decrypt(empty, salts[0], ivs[0]), Bytes());
    EXPECT_FALSE(CryptoUtility::Decrypt(empty, salts[1], ivs[0]));
    // In CBC mode a wrong vector spoils only the first block, which here holds the gzip header, so
    // the data no longer unpacks.
    EXPECT_FALSE(CryptoUtility::Decrypt(empty, salts[0], ivs[1]));
    EXPECT_FALSE(CryptoUtility::Decrypt(empty, salts[0], ByteSpan(ivs[0]).first(15)));

    const Cipher::Block key = Cipher::DeriveKey(BuildSettings::PASS_PHRASE, salts[0], CryptoUtility::ITERATION);
    // Enciphers a gzip member of the test's choice with the right key, going round Encrypt, so
    // that what fails is the content and not the key.
    const auto opens = [&](const Bytes& member) {
        return CryptoUtility::Decrypt(Cipher::Encipher(member, key, ivs[0]), salts[0], ivs[0]).has_value();
    };
    // Zeros pack into very little, so the limit being tested is that of the unpacked size.
    Bytes largest = Gzip::Compress(Bytes(CryptoUtility::MAX_DATA_SIZE));
    EXPECT_TRUE(opens(largest));
    // A single byte after the end of the gzip member must make the whole container fail.
    largest.push_back(0);
    EXPECT_FALSE(opens(largest));
    EXPECT_FALSE(opens(Gzip::Compress(Bytes(CryptoUtility::MAX_DATA_SIZE + 1))));
}

} // namespace
} // namespace Vantor
