/*
 * Checks a SipHash-2-4 engine and the message tags built on it. Lengths up to the published
 * vectors are checked against a vectors file; longer lengths are checked against a whole-block
 * formulation written here. Other tests hold that hash equals initialize, one updateHash per byte
 * and finish, that argument errors throw std::invalid_argument and leave the engine unchanged, and
 * that the hex text and the tag byte order are right. The tests read and write the engine's fields
 * v0 to v3, pendingBlock, messageLength and blockLength directly.
 */
#include "siphash/messageTag.h"
#include "siphash/siphash_2_4.h"

#include <QtTest>

#include <array>
#include <bit>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {

// The key bytes run 0 to 15; the vectors file is checked with this key and with countingBytes
// messages.
const Bytes kReferenceKey = [] {
    Bytes key(16);
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i);
    return key;
}();

// Byte i is i modulo 256, because the cast keeps only the low byte.
Bytes countingBytes(std::size_t length)
{
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

// Reads two hex digits per byte, so "0AFF" gives {0x0A, 0xFF}; an odd last digit is dropped, and
// stoul throws on a non-hex pair.
Bytes hexBytes(const std::string &hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// An independent, whole-block formulation of SipHash-2-4, for message lengths that the
// published vectors do not reach.
std::uint64_t referenceSipHash(const Bytes &key, const Bytes &message)
{
    // Builds the word from p[7] down, so p[0] ends up lowest: bytes 00 to 07 give
    // 0x0706050403020100.
    auto le = [](const std::uint8_t *p) {
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i)
            word = (word << 8) | p[i];
        return word;
    };
    const std::uint64_t k0 = le(key.data()), k1 = le(key.data() + 8);
    std::uint64_t v[4] = {k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL,
                          k0 ^ 0x6c7967656e657261ULL, k1 ^ 0x7465646279746573ULL};
    // One SipRound: additions, rotations and XORs spread across the four state words.
    auto round = [&v] {
        v[0] += v[1];
        v[1] = std::rotl(v[1], 13);
        v[1] ^= v[0];
        v[0] = std::rotl(v[0], 32);
        v[2] += v[3];
        v[3] = std::rotl(v[3], 16);
        v[3] ^= v[2];
        v[0] += v[3];
        v[3] = std::rotl(v[3], 21);
        v[3] ^= v[0];
        v[2] += v[1];
        v[1] = std::rotl(v[1], 17);
        v[1] ^= v[2];
        v[2] = std::rotl(v[2], 32);
    };
    // Each message word goes into v3, gets two rounds (the "2" of 2-4) and is then XORed into v0.
    auto compress = [&](std::uint64_t m) {
        v[3] ^= m;
        round();
        round();
        v[0] ^= m;
    };
    // Rounds the length down to a whole number of 8-byte blocks: 149 gives 144, leaving 5 bytes
    // for the last block.
    const std::size_t whole = message.size() / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8)
        compress(le(message.data() + i));
    // The last word has the length modulo 256 in its top byte and the leftover bytes below it,
    // lowest first. For 149 bytes the top byte is 149, bytes 0 to 4 hold the tail and bytes 5 and
    // 6 stay zero. For 256 the top byte is 0, and for 300 it is 44.
    std::uint64_t last = static_cast<std::uint64_t>(message.size() & 0xFF) << 56;
    for (std::size_t i = whole; i < message.size(); ++i)
        last |= static_cast<std::uint64_t>(message[i]) << (8 * (i - whole));
    compress(last);
    // Finalisation XORs 0xFF into v2 and runs four rounds (the "4" of 2-4).
    v[2] ^= 0xFF;
    for (int i = 0; i < 4; ++i)
        round();
    return v[0] ^ v[1] ^ v[2] ^ v[3];
}

// A snapshot of every engine field, compared with the defaulted ==, so a change to any one field
// shows up.
struct EngineState
{
    std::uint64_t v0, v1, v2, v3, pendingBlock;
    int messageLength, blockLength;
    bool operator==(const EngineState &) const = default;
};

EngineState stateOf(const SipHash_2_4 &e)
{
    return {e.v0, e.v1, e.v2, e.v3, e.pendingBlock, e.messageLength, e.blockLength};
}

} // namespace

class TestSipHash : public QObject
{
    Q_OBJECT

private slots:
    void publishedVectors_data();
    void publishedVectors();
    void lengthsBeyondTheVectors_data();
    void lengthsBeyondTheVectors();
    void finalBlockOfShortMessages();
    void engineIsReusable();
    void hashIsUpdateOfEachByte_data();
    void hashIsUpdateOfEachByte();
    void updateTakesTheLowByte();
    void argumentErrorsLeaveTheEngineUnchanged_data();
    void argumentErrorsLeaveTheEngineUnchanged();
    void toHexAndToString();
    void tagOfAnImageIsMostSignificantByteFirst();
};

void TestSipHash::publishedVectors_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<Bytes>("referenceOutput"); // least significant byte first
    QTest::addColumn<quint64>("value");

    std::ifstream file(OSTREVAN_SIPHASH_VECTORS);
    // The check fails straight away if the file cannot be opened, which keeps an unreadable file
    // from passing with no rows.
    QVERIFY2(file, "cannot read the published vectors at " OSTREVAN_SIPHASH_VECTORS);
    std::string line;
    int rows = 0;
    // Each line that is neither empty nor a comment holds a length, the output as hex bytes lowest
    // first, and the value as one hex number.
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int length = 0;
        std::string output, number;
        fields >> length >> output >> number;
        QTest::addRow("%d bytes", length)
            << length << hexBytes(output) << quint64(std::stoull(number, nullptr, 16));
        ++rows;
    }
    // Requiring exactly 64 rows makes a cut-short vectors file fail instead of testing fewer
    // lengths.
    QCOMPARE(rows, 64);
}

void TestSipHash::publishedVectors()
{
    QFETCH(int, length);
    QFETCH(Bytes, referenceOutput);
    QFETCH(quint64, value);

    SipHash_2_4 engine(kReferenceKey);
    const std::uint64_t h = engine.hash(kReferenceKey, countingBytes(length));
    QCOMPARE(quint64(h), value);
    // After hash, v0 holds the result.
    QCOMPARE(engine.v0, h);

    // The tag is the reference output in reverse order.
    const TagKey key = [] {
        TagKey k{};
        std::copy(kReferenceKey.begin(), kReferenceKey.end(), k.begin());
        return k;
    }();
    const MessageTag tag = computeMessageTag(countingBytes(length), key);
    QCOMPARE(Bytes(tag.begin(), tag.end()),
             Bytes(referenceOutput.rbegin(), referenceOutput.rend()));
}

void TestSipHash::lengthsBeyondTheVectors_data()
{
    QTest::addColumn<int>("length");
    // 149 bytes is 18 blocks plus 5 bytes, and 157 is 19 blocks plus 5; the last rows wrap the
    // length byte.
    QTest::newRow("settings image: 18 blocks, 5 bytes, 2 zeros, length 149") << 149;
    QTest::newRow("tagged image") << 157;
    QTest::newRow("255 bytes") << 255;
    QTest::newRow("256 bytes: length byte wraps to 0") << 256;
    QTest::newRow("300 bytes: length byte 44") << 300;
}

void TestSipHash::lengthsBeyondTheVectors()
{
    QFETCH(int, length);
    // Key and message follow their own patterns, unlike the vectors, and are checked only against
    // referenceSipHash.
    Bytes key(16);
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 29));
    Bytes message(length);
    for (int i = 0; i < length; ++i)
        message[i] = static_cast<std::uint8_t>(i * 7 + 3);
    SipHash_2_4 engine(key);
    QCOMPARE(engine.hash(key, message), referenceSipHash(key, message));
}

void TestSipHash::finalBlockOfShortMessages()
{
    SipHash_2_4 engine(kReferenceKey);
    // Seven bytes leave the block one short, so finish has only the length byte to add; it then
    // compresses and clears the pending block.
    for (int i = 0; i < 7; ++i)
        engine.updateHash(i);
    QCOMPARE(engine.blockLength, 7); // finish adds only the length byte
    engine.finish();
    QCOMPARE(engine.blockLength, 0);
    QCOMPARE(engine.pendingBlock, std::uint64_t(0));

    // The eighth byte completes the block by itself, which compresses it and clears pendingBlock
    // before finish runs, while messageLength goes on counting.
    engine.initialize(kReferenceKey);
    for (int i = 0; i < 8; ++i)
        engine.updateHash(i);
    QCOMPARE(engine.blockLength, 0); // the eighth byte completed the block
    QCOMPARE(engine.pendingBlock, std::uint64_t(0));
    QCOMPARE(engine.messageLength, 8);
}

void TestSipHash::engineIsReusable()
{
    SipHash_2_4 engine(kReferenceKey);
    const Bytes data = countingBytes(21);
    // hash starts over from the key each time, so a second call on the same engine gives the same
    // result.
    const std::uint64_t first = engine.hash(kReferenceKey, data);
    QCOMPARE(engine.hash(kReferenceKey, data), first);
}

void TestSipHash::hashIsUpdateOfEachByte_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("begunBytes"); // bytes of a block left unfinished before hash
    // The lengths sit on either side of block edges and include the two image sizes. The begun
    // counts leave 0, 3 or 7 bytes of an earlier block open.
    for (const int length : {0, 1, 7, 8, 9, 15, 16, 17, 64, 149, 157}) {
        for (const int begun : {0, 3, 7}) {
            QTest::addRow("%d bytes after %d begun", length, begun) << length << begun;
        }
    }
}

// hash is initialize, updateHash of each byte and finish: every field ends the same, also when
// an earlier message was left with a block begun (initialize keeps blockLength and
// pendingBlock).
void TestSipHash::hashIsUpdateOfEachByte()
{
    QFETCH(int, length);
    QFETCH(int, begunBytes);
    Bytes message(length);
    for (int i = 0; i < length; ++i)
        message[i] = static_cast<std::uint8_t>(i * 151 + 17);
    SipHash_2_4 whole(kReferenceKey);
    SipHash_2_4 byByte(kReferenceKey);
    // Both engines get the same unfinished bytes first, so any leftover that initialize keeps is
    // the same on both sides.
    for (int i = 0; i < begunBytes; ++i) {
        whole.updateHash(0xC0 + i);
        byByte.updateHash(0xC0 + i);
    }

    const std::uint64_t h = whole.hash(kReferenceKey, message);
    byByte.initialize(kReferenceKey);
    for (const std::uint8_t byte : message)
        byByte.updateHash(byte);
    QCOMPARE(quint64(h), quint64(byByte.finish()));
    QCOMPARE(whole.toString(), byByte.toString());
    QCOMPARE(whole.messageLength, byByte.messageLength);
    QCOMPARE(whole.blockLength, byByte.blockLength);
    QCOMPARE(whole.pendingBlock, byByte.pendingBlock);
}

void TestSipHash::updateTakesTheLowByte()
{
    // updateHash takes an int and keeps only its low byte, so 0x1FF acts as 0xFF; as the first
    // byte it sits in the lowest byte of pendingBlock.
    SipHash_2_4 wide(kReferenceKey), narrow(kReferenceKey);
    wide.updateHash(0x1FF);
    narrow.updateHash(0xFF);
    QCOMPARE(wide.pendingBlock, std::uint64_t(0xFF));
    QCOMPARE(wide.finish(), narrow.finish());
}

void TestSipHash::argumentErrorsLeaveTheEngineUnchanged_data()
{
    // "which" picks the failing call in the switch below; each message names the offset or count
    // that was asked for.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("15-byte key") << 0 << "Key must be exactly 16 bytes.";
    QTest::newRow("17-byte key") << 1 << "Key must be exactly 16 bytes.";
    QTest::newRow("10 bytes from offset 4") << 2 << "Less then 8 bytes starting from offset: 4";
    QTest::newRow("offset past the end") << 3 << "Less then 8 bytes starting from offset: 12";
    QTest::newRow("toHex of 2 bytes, count 3") << 4 << "Less then 3 bytes starting from offset: 0";
}

void TestSipHash::argumentErrorsLeaveTheEngineUnchanged()
{
    QFETCH(int, which);
    QFETCH(QString, message);

    SipHash_2_4 engine(kReferenceKey);
    // One byte is added first, so pendingBlock and the lengths are not zero and any reset by the
    // failing call would show.
    engine.updateHash(0x42);
    const EngineState before = stateOf(engine);
    const Bytes ten(10, 0x11);
    try {
        switch (which) {
        case 0:
            engine.initialize(Bytes(15, 1));
            break;
        case 1:
            engine.initialize(Bytes(17, 1));
            break;
        case 2:
            // Both calls are static. Ten bytes from offset 4 leave only 6, and offset 12 lies past
            // the end.
            SipHash_2_4::bytesLEtoLong(ten, 4);
            break;
        case 3:
            SipHash_2_4::bytesLEtoLong(ten, 12);
            break;
        case 4:
            SipHash_2_4::toHex(Bytes{0x0A, 0xFF}, 3);
            break;
        }
        // Reached only if the call threw nothing.
        QFAIL("no argument error");
    } catch (const std::invalid_argument &error) {
        QCOMPARE(QString::fromStdString(error.what()), message);
    }
    QVERIFY(stateOf(engine) == before);
    // The constructor rejects a wrong key length with the same exception type.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SipHash_2_4{Bytes(15, 1)});
}

void TestSipHash::toHexAndToString()
{
    QCOMPARE(SipHash_2_4::toHex(Bytes{0x0A, 0xFF}, 2), std::string("0AFF"));
    QCOMPARE(SipHash_2_4::toHex(Bytes{0x0A, 0xFF}, 1), std::string("0A"));
    // Offset 2 reads bytes 2 to 9, lowest first, giving 0x0908070605040302.
    QCOMPARE(SipHash_2_4::bytesLEtoLong(countingBytes(10), 2), std::uint64_t(0x0908070605040302));

    SipHash_2_4 engine(kReferenceKey);
    // Each register prints as "vN=", sixteen uppercase hex digits and a space, 20 characters each
    // and 80 in all, so v2's text starts at character 40.
    engine.v0 = engine.v1 = engine.v2 = engine.v3 = 0;
    const std::string zeros(16, '0');
    QCOMPARE(engine.toString(),
             "v0=" + zeros + " v1=" + zeros + " v2=" + zeros + " v3=" + zeros + " ");
    engine.v2 = 0x0123456789ABCDEFULL;
    QCOMPARE(engine.toString().size(), std::size_t(80));
    QCOMPARE(engine.toString().substr(40, 20), std::string("v2=0123456789ABCDEF "));
}

void TestSipHash::tagOfAnImageIsMostSignificantByteFirst()
{
    const Bytes image(149, 0x5A);
    // The tag made with the default key must hold the raw hash with its most significant byte
    // first.
    const std::uint64_t h = SipHash_2_4(buildTagKey()).hash(buildTagKey(), image);
    const MessageTag tag = computeMessageTag(image);
    QCOMPARE(tag[0], std::uint8_t(h >> 56));
    QCOMPARE(tag[7], std::uint8_t(h & 0xFF));

    QVERIFY(tagsEqual(tag, tag));
    MessageTag changed = tag;
    changed[7] ^= 0x80;
    QVERIFY(!tagsEqual(changed, tag));
    // A span one byte shorter must not compare equal, even though its bytes match the start of the
    // tag.
    QVERIFY(!tagsEqual(std::span(tag).first(7), tag));
}

QTEST_GUILESS_MAIN(TestSipHash)
#include "tst_siphash.moc"
