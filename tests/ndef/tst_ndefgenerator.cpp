// SPDX-FileCopyrightText: 2026 The ConnUi NFC authors
// SPDX-License-Identifier: LGPL-2.1-or-later
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include <QNdefMessage>
#include <QNdefNfcUriRecord>
#include <QNdefRecord>
#include <QRandomGenerator>
#include <QtTest>
#include <QUrl>

#include "allocations.h"
#include "ndef/ndefgenerator_p.h"
#include "referenceencoder.h"

using Record = NDEFGenerator::Record;

namespace {

constexpr char typeMissing[] = "MIME data non-empty, but MIME type is not set - not writing record";

Record uriRecord(const char *uri)
{
    return Record(QString::fromUtf8(uri));
}

Record mimeRecord(const char *type, const QByteArray &data)
{
    return Record(QString::fromUtf8(type), data);
}

QByteArray encode(const QList<Record> &records)
{
    NDEFGenerator generator;
    for (const Record &record : records)
        generator.addRecord(record);
    return generator.data();
}

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

class RandomContents
{
public:
    explicit RandomContents(quint32 seed) : random(seed) {}

    QList<Reference::Record> records()
    {
        QList<Reference::Record> records;
        // Messages of one and two records are the ones that can be well formed.
        for (int left = oneIn(3) ? below(7) : 1 + below(2); left > 0; --left)
            records.append(record());
        return records;
    }

private:
    int below(int end) { return int(random.bounded(end)); }
    bool oneIn(int chances) { return below(chances) == 0; }

    // Around the lengths at which something changes its width, and everywhere else.
    int length()
    {
        if (oneIn(20))
            return 240 + below(40);
        return oneIn(500) ? below(70000) : below(40);
    }

    QString text()
    {
        QString text;
        const bool ascii = !oneIn(4);
        const int asciiShare = below(10);
        for (int left = length(); left > 0; --left)
            if (ascii || below(10) < asciiShare)
                text += QChar(' ' + below(95));
            else if (oneIn(3))
                text += QChar(0xD800 + below(0x800));
            else if (oneIn(3))
                text += QString::fromUcs4(std::begin({char32_t(0x10000 + below(0x100000))}), 1);
            else
                text += QChar(below(0x10000));
        return text;
    }

    QString uri()
    {
        static const QStringList beginnings = {
            QStringLiteral("http://www."),
            QStringLiteral("https://www."),
            QStringLiteral("http://"),
            QStringLiteral("https://"),
            QStringLiteral("tel:"),
            QStringLiteral("mailto:"),
            QStringLiteral("ftp://"),
            QStringLiteral("ftp://ftp."),
            QStringLiteral("ftps://"),
            QStringLiteral("sftp://"),
            QStringLiteral("smb://"),
            QStringLiteral("nfs://"),
            QStringLiteral("file://"),
            QStringLiteral("HTTP://www."),
            QStringLiteral("htt"),
            QStringLiteral("urn:nfc:"),
            QStringLiteral("dav://"),
            QStringLiteral("ftp://anonymous:anonymous@"),
            QString(),
        };
        return beginnings[below(int(beginnings.size()))] + text();
    }

    QString mimeType()
    {
        static const QStringList types = {
            QStringLiteral("text/plain"),
            QStringLiteral("image/svg+xml"),
            QStringLiteral("x/y"),
            QStringLiteral("text"),
            QStringLiteral("a/b/c"),
            QStringLiteral("/"),
            QStringLiteral("U"),
            QStringLiteral("Sp"),
            QStringLiteral("t\u00E4xt/pl\u00E4in"),
            QString(QStringLiteral("a/b") + QChar::Null + QStringLiteral("/c")),
            QString(QChar::Null),
        };
        return oneIn(4) ? text() : types[below(int(types.size()))];
    }

    QByteArray bytes()
    {
        QByteArray bytes(length(), Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(below(256));
        return bytes;
    }

    Reference::Record record()
    {
        switch (below(12)) {
        case 0:
            return {};
        case 1:
            return {{}, {}, bytes()};
        case 2:
        case 3:
        case 4:
        case 5:
            return {{}, mimeType(), bytes()};
        default:
            return {uri(), {}, {}};
        }
    }

    QRandomGenerator random;
};

} // namespace

class TestNDEFGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void messageHasTheseBytes_data();
    void messageHasTheseBytes();
    void recordHasTheseBytes_data();
    void recordHasTheseBytes();
    void uriRecordHasTheseBytes_data();
    void uriRecordHasTheseBytes();
    void payloadOf256BytesHasALongLength();
    void lengthOfALongTypeWraps();
    void lengthOfALongIdWraps();

    void dataWithoutTypeIsDroppedWithAWarning();
    void everyDroppedRecordIsWarnedAbout();
    void recordAddedDuringAWarningIsInTheNextMessage();
    void encodingChangesNothing();
    void clearForgetsTheRecords();
    void addedRecordIsACopy();
    void generatorBelongsToItsParent();

    void recordKeepsItsFields();
    void copyOutlivesItsOriginal();
    void movedRecordKeepsItsFields();
    void recordMovedFromIsEmpty();
    void assignedRecordTakesAllFields();
    void recordMayBeAssignedToItself();
    void recordsOfAKindAreEqual_data();
    void recordsOfAKindAreEqual();

    void textIsEncodedInUtf8();
    void randomMessagesAgreeWithTheReference();
    void qtReadsUrisBack_data();
    void qtReadsUrisBack();
    void resultIsTheOnlyAllocation();
};

void TestNDEFGenerator::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestNDEFGenerator::messageHasTheseBytes_data()
{
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<QByteArray>("bytes");

    const Record uri = uriRecord("tel:12345");
    const Record mime = mimeRecord("a/b", "xyz");
    const Record empty = uriRecord("");

    QTest::newRow("no records") << QList<Record>{} << QByteArray();
    QTest::newRow("one URI begins and ends the message")
        << QList<Record>{uri} << hex("D1 01 06 55 05 3132333435");
    QTest::newRow("one MIME record begins and ends the message")
        << QList<Record>{mime} << hex("D2 03 03 612F62 78797A");
    QTest::newRow("both of two URIs begin and end the message")
        << QList<Record>{uri, uriRecord("geo:1,2")}
        << hex("D1 01 06 55 05 3132333435  D1 01 08 55 00 67656F3A312C32");
    QTest::newRow("both of two MIME records begin and end the message")
        << QList<Record>{mime, mimeRecord("c/d", "")} << hex("D2 03 03 612F62 78797A  D2 03 00 632F64");
    QTest::newRow("a URI begins, a MIME record ends the message")
        << QList<Record>{uri, mime} << hex("91 01 06 55 05 3132333435  52 03 03 612F62 78797A");
    QTest::newRow("a MIME record begins, a URI ends the message")
        << QList<Record>{mime, uri} << hex("92 03 03 612F62 78797A  51 01 06 55 05 3132333435");
    QTest::newRow("both URIs around a MIME record begin and end the message")
        << QList<Record>{uri, mime, uri}
        << hex("D1 01 06 55 05 3132333435  12 03 03 612F62 78797A  D1 01 06 55 05 3132333435");
    QTest::newRow("both URIs before a MIME record begin the message")
        << QList<Record>{uri, uri, mime}
        << hex("91 01 06 55 05 3132333435  91 01 06 55 05 3132333435  52 03 03 612F62 78797A");
    QTest::newRow("a MIME type without a slash is written under Empty")
        << QList<Record>{mimeRecord("text", "x")} << hex("D0 04 01 74657874 78");
    QTest::newRow("a MIME type with two slashes is written under Empty")
        << QList<Record>{mimeRecord("a/b/c", "x")} << hex("D0 05 01 612F622F63 78");
    QTest::newRow("a MIME type that looks well known is written as well known")
        << QList<Record>{mimeRecord("Sp", "x")} << hex("D1 02 01 5370 78");
    QTest::newRow("a MIME type is written in UTF-8")
        << QList<Record>{mimeRecord("\u00E4/\u20AC", "x")} << hex("D2 06 01 C3A42FE282AC 78");
    QTest::newRow("a record with nothing in it adds nothing") << QList<Record>{empty} << QByteArray();
    QTest::newRow("a MIME record with nothing in it adds nothing")
        << QList<Record>{mimeRecord("", "")} << QByteArray();
    QTest::newRow("a record with nothing in it equals the others")
        << QList<Record>{empty, uri, mime} << hex("91 01 06 55 05 3132333435  D2 03 03 612F62 78797A");
}

void TestNDEFGenerator::messageHasTheseBytes()
{
    QFETCH(QList<Record>, records);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encode(records).toHex(' '), bytes.toHex(' '));
}

void TestNDEFGenerator::recordHasTheseBytes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("begin");
    QTest::addColumn<bool>("end");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray none;
    QTest::newRow("neither begin nor end")
        << QByteArray("a/b") << none << false << false << none << hex("12 03 00 612F62");
    QTest::newRow("begin") << QByteArray("a/b") << none << true << false << none << hex("92 03 00 612F62");
    QTest::newRow("end") << QByteArray("a/b") << none << false << true << none << hex("52 03 00 612F62");
    QTest::newRow("an ID stands between type and payload")
        << QByteArray("a/b") << QByteArray("xy") << false << false << QByteArray("id")
        << hex("1A 03 02 02 612F62 6964 7879");
    QTest::newRow("an ID of one byte") << QByteArray("a/b") << QByteArray("x") << false << false
                                       << QByteArray("i") << hex("1A 03 01 01 612F62 69 78");
    QTest::newRow("U is well known") << QByteArray("U") << none << false << false << none
                                     << hex("11 01 00 55");
    QTest::newRow("Sp is well known")
        << QByteArray("Sp") << none << false << false << none << hex("11 02 00 5370");
    QTest::newRow("other short types are not")
        << QByteArray("T") << none << false << false << none << hex("10 01 00 54");
    QTest::newRow("well known is told by every byte")
        << QByteArray("U\0", 2) << none << false << false << none << hex("10 02 00 5500");
    QTest::newRow("well known is told by case")
        << QByteArray("sp") << none << false << false << none << hex("10 02 00 7370");
    QTest::newRow("no type") << none << none << false << false << none << hex("10 00 00");
    QTest::newRow("two empty parts are two parts")
        << QByteArray("/") << none << false << false << none << hex("12 01 00 2F");
    QTest::newRow("a second slash after a zero byte does not count")
        << QByteArray("a/b\0/c", 6) << none << false << false << none << hex("12 06 00 612F62002F63");
    QTest::newRow("a slash after a zero byte does not count")
        << QByteArray("a\0/b", 4) << none << false << false << none << hex("10 04 00 61002F62");
    QTest::newRow("bytes beyond ASCII are kept") << QByteArray("\xFF/\xE4") << QByteArray("\0\xFF", 2)
                                                 << false << false << none << hex("12 03 02 FF2FE4 00FF");
}

void TestNDEFGenerator::recordHasTheseBytes()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, payload);
    QFETCH(bool, begin);
    QFETCH(bool, end);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, bytes);
    QCOMPARE(NDEFGeneratorPrivate().generateRecord(type, payload, begin, end, id).toHex(' '),
             bytes.toHex(' '));
}

void TestNDEFGenerator::uriRecordHasTheseBytes_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QByteArray>("bytes");

    const auto row = [](const char *name, const char *uri, const char *digits) {
        QTest::newRow(name) << QString::fromUtf8(uri) << hex(digits);
    };
    row("http://www.", "http://www.a", "D1 01 02 55 01 61");
    row("https://www.", "https://www.a", "D1 01 02 55 02 61");
    row("http://", "http://a", "D1 01 02 55 03 61");
    row("https://", "https://a", "D1 01 02 55 04 61");
    row("tel:", "tel:12345", "D1 01 06 55 05 3132333435");
    row("mailto:", "mailto:a", "D1 01 02 55 06 61");
    row("ftp://anonymous:anonymous@", "ftp://anonymous:anonymous@a", "D1 01 02 55 07 61");
    row("ftp://ftp.", "ftp://ftp.a", "D1 01 02 55 08 61");
    row("ftps://", "ftps://a", "D1 01 02 55 09 61");
    row("sftp://", "sftp://a", "D1 01 02 55 0A 61");
    row("smb://", "smb://a", "D1 01 02 55 0B 61");
    row("nfs://", "nfs://a", "D1 01 02 55 0C 61");
    row("ftp://", "ftp://a", "D1 01 02 55 0D 61");
    row("file://", "file://a", "D1 01 02 55 1D 61");
    row("nothing after the prefix", "https://www.", "D1 01 01 55 02");
    row("a prefix that is cut short", "http:/", "D1 01 07 55 00 687474703A2F");
    row("a longer prefix that is cut short", "http://www", "D1 01 04 55 03 777777");
    row("a prefix in other letter case", "HTTP://WWW.a", "D1 01 0D 55 00 485454503A2F2F5757572E61");
    row("a prefix with one letter in other case", "http://Www.a", "D1 01 06 55 03 5777772E61");
    row("a prefix further on", " tel:1", "D1 01 07 55 00 2074656C3A31");
    row("one of the standard's other prefixes", "urn:nfc:a", "D1 01 0A 55 00 75726E3A6E66633A61");
    row("no prefix", "geo:1,2", "D1 01 08 55 00 67656F3A312C32");
    row("text beyond ASCII", "tel:\u00E4\u20AC\U0001F600", "D1 01 0A 55 05 C3A4 E282AC F09F9880");
    row("an empty URI", "", "D1 01 01 55 00");
}

void TestNDEFGenerator::uriRecordHasTheseBytes()
{
    QFETCH(QString, uri);
    QFETCH(QByteArray, bytes);
    QCOMPARE(NDEFGeneratorPrivate().generateUriRecord(uri, true, true, {}).toHex(' '), bytes.toHex(' '));
    if (!uri.isEmpty())
        QCOMPARE(encode({Record(uri)}).toHex(' '), bytes.toHex(' '));

    QByteArray middleWithId = bytes;
    middleWithId[0] = 0x19;
    middleWithId.insert(4, "id").insert(3, 2);
    QCOMPARE(NDEFGeneratorPrivate().generateUriRecord(uri, false, false, "id").toHex(' '),
             middleWithId.toHex(' '));
}

void TestNDEFGenerator::payloadOf256BytesHasALongLength()
{
    const QByteArray data(255, 'x');
    QCOMPARE(encode({mimeRecord("a/b", data)}).toHex(), (hex("D2 03 FF 612F62") + data).toHex());
    QCOMPARE(encode({mimeRecord("a/b", data + 'x')}).toHex(),
             (hex("C2 03 00000100 612F62") + data + 'x').toHex());
    QCOMPARE(NDEFGeneratorPrivate().generateRecord("a/b", QByteArray(0x10203, 'x'), true, true, {}).toHex(),
             (hex("C2 03 00010203 612F62") + QByteArray(0x10203, 'x')).toHex());

    // The identifier code counts.
    const QString rest(254, QLatin1Char('x'));
    QCOMPARE(encode({Record(QStringLiteral("tel:") + rest)}).toHex(),
             (hex("D1 01 FF 55 05") + rest.toUtf8()).toHex());
    QCOMPARE(encode({Record(QStringLiteral("tel:x") + rest)}).toHex(),
             (hex("C1 01 00000100 55 05 78") + rest.toUtf8()).toHex());
    QCOMPARE(
        NDEFGeneratorPrivate().generateUriRecord(QStringLiteral("tel:x") + rest, true, true, "id").toHex(),
        (hex("C9 01 00000100 02 55 6964 05 78") + rest.toUtf8()).toHex());
}

void TestNDEFGenerator::lengthOfALongTypeWraps()
{
    const QByteArray type = "a/" + QByteArray(257, 'b');
    QCOMPARE(NDEFGeneratorPrivate().generateRecord(type, "x", true, true, {}).toHex(),
             (hex("D2 03 01") + type + 'x').toHex());
    QCOMPARE(encode({Record(QString::fromLatin1(type), "x")}).toHex(),
             (hex("D2 03 01") + type + 'x').toHex());
    QCOMPARE(encode({Record(QString::fromLatin1(type.first(256)), "x")}).toHex(),
             (hex("D2 00 01") + type.first(256) + 'x').toHex());
}

void TestNDEFGenerator::lengthOfALongIdWraps()
{
    const QByteArray id(258, 'i');
    QCOMPARE(NDEFGeneratorPrivate().generateRecord("a/b", "x", true, true, id).toHex(),
             (hex("DA 03 01 02 612F62") + id + 'x').toHex());
    QCOMPARE(NDEFGeneratorPrivate().generateRecord("a/b", "x", true, true, id.first(256)).toHex(),
             (hex("DA 03 01 00 612F62") + id.first(256) + 'x').toHex());
}

void TestNDEFGenerator::dataWithoutTypeIsDroppedWithAWarning()
{
    QTest::ignoreMessage(QtWarningMsg, typeMissing);
    QCOMPARE(encode({mimeRecord("", "x"), uriRecord("tel:12345")}).toHex(' '),
             hex("51 01 06 55 05 3132333435").toHex(' '));
}

void TestNDEFGenerator::everyDroppedRecordIsWarnedAbout()
{
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, typeMissing);
    QCOMPARE(encode({mimeRecord("", "x"), mimeRecord("", "y")}), QByteArray());
}

namespace {
std::function<void()> onMessage;
} // namespace

void TestNDEFGenerator::recordAddedDuringAWarningIsInTheNextMessage()
{
    NDEFGenerator generator;
    generator.addRecord(mimeRecord("", "x"));
    generator.addRecord(uriRecord("tel:12345"));
    onMessage = [&] {
        onMessage = {};
        for (int i = 0; i < 100; ++i)
            generator.addRecord(mimeRecord("a/b", "x"));
    };
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {
            if (onMessage)
                onMessage();
        });
    const QByteArray first = generator.data();
    const QByteArray next = generator.data();
    qInstallMessageHandler(usual);
    QCOMPARE(first.toHex(' '), hex("51 01 06 55 05 3132333435").toHex(' '));
    QCOMPARE(next.size(), first.size() + qsizetype(100) * 7);
}

void TestNDEFGenerator::encodingChangesNothing()
{
    NDEFGenerator generator;
    generator.addRecord(uriRecord("tel:1"));
    const QByteArray once = generator.data();
    QCOMPARE(generator.data(), once);
    generator.addRecord(uriRecord("tel:1"));
    QCOMPARE(generator.data(), once + once);
}

void TestNDEFGenerator::clearForgetsTheRecords()
{
    NDEFGenerator generator;
    generator.addRecord(uriRecord("tel:12345"));
    generator.clear();
    QCOMPARE(generator.data(), QByteArray());
    generator.addRecord(mimeRecord("a/b", "xyz"));
    QCOMPARE(generator.data(), hex("D2 03 03 612F62 78797A"));
}

void TestNDEFGenerator::addedRecordIsACopy()
{
    NDEFGenerator generator;
    auto record = std::make_unique<Record>(QStringLiteral("tel:12345"));
    generator.addRecord(*record);
    QCOMPARE(record->uri(), QStringLiteral("tel:12345"));
    record.reset();
    QCOMPARE(generator.data(), hex("D1 01 06 55 05 3132333435"));
}

void TestNDEFGenerator::generatorBelongsToItsParent()
{
    auto parent = std::make_unique<QObject>();
    QPointer<NDEFGenerator> generator = new NDEFGenerator(parent.get());
    QCOMPARE(generator->parent(), parent.get());
    parent.reset();
    QVERIFY(!generator);
}

void TestNDEFGenerator::recordKeepsItsFields()
{
    const Record uri(QStringLiteral("tel:1"));
    QCOMPARE(uri.uri(), QStringLiteral("tel:1"));
    QCOMPARE(uri.mimeType(), QString());
    QCOMPARE(uri.mimeData(), QByteArray());

    const Record mime(QStringLiteral("a/b"), "xyz");
    QCOMPARE(mime.uri(), QString());
    QCOMPARE(mime.mimeType(), QStringLiteral("a/b"));
    QCOMPARE(mime.mimeData(), QByteArray("xyz"));

    static_assert(std::has_virtual_destructor_v<Record>);
}

void TestNDEFGenerator::copyOutlivesItsOriginal()
{
    auto original = std::make_unique<Record>(QStringLiteral("a/b"), "xyz");
    const Record copy(*original);
    QCOMPARE(original->mimeType(), QStringLiteral("a/b"));
    original.reset();
    QCOMPARE(copy.uri(), QString());
    QCOMPARE(copy.mimeType(), QStringLiteral("a/b"));
    QCOMPARE(copy.mimeData(), QByteArray("xyz"));
}

void TestNDEFGenerator::movedRecordKeepsItsFields()
{
    Record original(QStringLiteral("a/b"), "xyz");
    const Record moved(std::move(original));
    QCOMPARE(moved.mimeType(), QStringLiteral("a/b"));
    QCOMPARE(moved.mimeData(), QByteArray("xyz"));
}

void TestNDEFGenerator::recordMovedFromIsEmpty()
{
    Record original = mimeRecord("a/b", "xyz");
    const Record moved(std::move(original));
    // NOLINTBEGIN(bugprone-use-after-move): that is what this is about.
    QCOMPARE(original.uri(), QString());
    QCOMPARE(original.mimeType(), QString());
    QCOMPARE(original.mimeData(), QByteArray());
    QVERIFY(original == uriRecord(""));
    QVERIFY(Record(original) == uriRecord(""));
    QCOMPARE(encode({original, moved}), hex("D2 03 03 612F62 78797A"));

    original = uriRecord("tel:1");
    QCOMPARE(original.uri(), QStringLiteral("tel:1"));
    // NOLINTEND(bugprone-use-after-move)
}

void TestNDEFGenerator::assignedRecordTakesAllFields()
{
    const Record mime = mimeRecord("a/b", "xyz");
    Record record = uriRecord("tel:1");
    record = mime;
    QCOMPARE(record.uri(), QString());
    QCOMPARE(record.mimeType(), QStringLiteral("a/b"));
    QCOMPARE(record.mimeData(), QByteArray("xyz"));

    Record source = uriRecord("tel:2");
    record = std::move(source);
    QCOMPARE(record.uri(), QStringLiteral("tel:2"));
    QCOMPARE(record.mimeType(), QString());
    // NOLINTNEXTLINE(bugprone-use-after-move): that is what this is about.
    QCOMPARE(source.uri(), QString());
    QCOMPARE(mime.mimeType(), QStringLiteral("a/b"));
}

void TestNDEFGenerator::recordMayBeAssignedToItself()
{
    Record record = mimeRecord("a/b", "xyz");
    Record &same = record;
    record = same;
    QCOMPARE(record.mimeType(), QStringLiteral("a/b"));
    record = std::move(same);
    QCOMPARE(record.mimeType(), QStringLiteral("a/b"));
}

void TestNDEFGenerator::recordsOfAKindAreEqual_data()
{
    QTest::addColumn<Reference::Record>("first");
    QTest::addColumn<Reference::Record>("second");
    QTest::addColumn<bool>("equal");

    const Reference::Record uri{QStringLiteral("tel:1"), {}, {}};
    const Reference::Record mime{{}, QStringLiteral("a/b"), "x"};
    const Reference::Record typeless{{}, {}, "x"};
    const Reference::Record dataless{{}, QStringLiteral("a/b"), {}};
    const Reference::Record empty;

    QTest::newRow("the same URI") << uri << uri << true;
    QTest::newRow("two URIs") << uri << Reference::Record{QStringLiteral("geo:1,2"), {}, {}} << true;
    QTest::newRow("two MIME records") << mime << Reference::Record{{}, QStringLiteral("c/d"), "y"} << true;
    QTest::newRow("MIME records with and without a type") << mime << typeless << true;
    QTest::newRow("a URI and a MIME record") << uri << mime << false;
    QTest::newRow("a URI and data without a type") << uri << typeless << false;
    QTest::newRow("a URI and a type without data") << uri << dataless << false;
    QTest::newRow("a URI and nothing") << uri << empty << true;
    QTest::newRow("a MIME record and nothing") << mime << empty << true;
    QTest::newRow("data without a type and nothing") << typeless << empty << true;
    QTest::newRow("nothing twice") << empty << empty << true;
}

void TestNDEFGenerator::recordsOfAKindAreEqual()
{
    QFETCH(Reference::Record, first);
    QFETCH(Reference::Record, second);
    QFETCH(bool, equal);
    const auto made = [](const Reference::Record &record) {
        return record.uri.isEmpty() ? Record(record.mimeType, record.mimeData) : Record(record.uri);
    };
    QCOMPARE(made(first) == made(second), equal);
    QCOMPARE(made(second) == made(first), equal);
    QCOMPARE(first == second, equal);
}

void TestNDEFGenerator::textIsEncodedInUtf8()
{
    // Every code unit alone and before a letter, a high and a low surrogate.
    for (int unit = 1; unit < 0x10000; ++unit) {
        for (const char16_t next : {u'\0', u'a', u'\xD800', u'\xDC00'}) {
            QString text{QChar(unit)};
            if (next)
                text += next;
            const QByteArray utf8 = Reference::utf8(text);
            QCOMPARE(encode({Record(QStringLiteral("tel:") + text)}).mid(5), utf8);
            QCOMPARE(encode({Record(text, "x")}).mid(3).chopped(1), utf8);
        }
    }

    for (qsizetype length = 1; length < 20; ++length) {
        for (qsizetype place = 0; place < length; ++place) {
            QString text(length, QLatin1Char('a'));
            text[place] = QChar(0xE4);
            QCOMPARE(encode({Record(QStringLiteral("tel:") + text)}).mid(5), text.toUtf8());
        }
    }
}

void TestNDEFGenerator::randomMessagesAgreeWithTheReference()
{
    RandomContents random(20261121);
    int wellFormed = 0;
    for (int i = 0; i < 100000; ++i) {
        const QList<Reference::Record> records = random.records();
        NDEFGenerator generator;
        for (const Reference::Record &record : records) {
            if (record.uri.isEmpty())
                generator.addRecord(Record(record.mimeType, record.mimeData));
            else
                generator.addRecord(Record(record.uri));
            if (record.uri.isEmpty() && record.mimeType.isEmpty() && !record.mimeData.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, typeMissing);
        }
        const QList<Reference::Written> written = Reference::write(records);
        const QByteArray message = generator.data();
        if (message != Reference::bytes(written))
            QCOMPARE(message.toHex(' '), Reference::bytes(written).toHex(' '));

        if (!Reference::isWellFormed(written))
            continue;
        ++wellFormed;
        const QNdefMessage decoded = QNdefMessage::fromByteArray(message);
        QCOMPARE(decoded.size(), written.size());
        for (qsizetype j = 0; j < written.size(); ++j) {
            QCOMPARE(int(decoded[j].typeNameFormat()), written[j].typeNameFormat());
            QCOMPARE(decoded[j].type(), written[j].type);
            QCOMPARE(decoded[j].id(), QByteArray());
            QCOMPARE(decoded[j].payload(), written[j].payload);
        }
    }
    QVERIFY2(wellFormed > 30000, qPrintable(QString::number(wellFormed)));
}

void TestNDEFGenerator::qtReadsUrisBack_data()
{
    QTest::addColumn<QString>("uri");
    for (const char *uri :
         {"http://www.example.org/", "https://www.example.org/a?b=c#d", "http://example.org",
          "https://example.org/", "tel:+358501234567", "mailto:someone@example.org",
          "ftp://anonymous:anonymous@example.org/x", "ftp://ftp.example.org/x", "ftps://example.org",
          "sftp://example.org", "smb://host/share", "nfs://host/share", "ftp://example.org",
          "file:///etc/hostname", "geo:60.17,24.94", "urn:nfc:sn:1",
          "http://example.org/\u00E4\u20AC\U0001F600"})
        QTest::newRow(uri) << QString::fromUtf8(uri);
}

void TestNDEFGenerator::qtReadsUrisBack()
{
    QFETCH(QString, uri);
    const QNdefMessage message = QNdefMessage::fromByteArray(encode({Record(uri)}));
    QCOMPARE(message.size(), 1);
    QVERIFY(message.first().isRecordType<QNdefNfcUriRecord>());
    QCOMPARE(QNdefNfcUriRecord(message.first()).uri(), QUrl(uri));
}

void TestNDEFGenerator::resultIsTheOnlyAllocation()
{
    if (!canCountAllocations())
        QSKIP("a sanitizer has an allocator of its own");

    const qsizetype n = 100;
    NDEFGenerator generator;
    for (qsizetype i = 0; i < n; ++i) {
        generator.addRecord(uriRecord("https://www.example.org/"));
        generator.addRecord(uriRecord("tel:\u00E4\u20AC"));
        generator.addRecord(mimeRecord("\u00E4/b", QByteArray(300, 'x')));
    }
    int allocations = 0;
    {
        const AllocationCount count;
        const QByteArray message = generator.data();
        allocations = count.count();
        QVERIFY(message.size() > 300 * n);
    }
    QCOMPARE(allocations, 1);
}

QTEST_GUILESS_MAIN(TestNDEFGenerator)
#include "tst_ndefgenerator.moc"
