// SPDX-FileCopyrightText: 2026 The ConnUi NFC authors
// SPDX-License-Identifier: LGPL-2.1-or-later
#include <QTest>

#include <NfcLink>

#include "hostileuris.h"

using ConnUi::NfcLink;

class TestNfcLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void leadsThere_data();
    void leadsThere();
    void encryptionIsKnown();
    void domainHasItsPlaceInTheLink_data();
    void domainHasItsPlaceInTheLink();
    void placeOfADomainEndsItsHost_data() { leadsThere_data(); }
    void placeOfADomainEndsItsHost();
    void domainIsNeverCut_data();
    void domainIsNeverCut();
    void numberIsCalledAndNothingElse_data();
    void numberIsCalledAndNothingElse();
    void messageGoesToKnownReceivers_data();
    void messageGoesToKnownReceivers();
    void schemeDecidesTheKind_data();
    void schemeDecidesTheKind();
    void otherLinksHaveNoNumberAndNoMessage();
    void copyIsTheSameLink();
};

void TestNfcLink::leadsThere_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<int>("suspicion");
    QVERIFY(std::size(links) >= 80);
    for (const LinkRow &row : links)
        QTest::newRow(row.uri) << QString::fromUtf8(row.uri) << QString::fromUtf8(row.host)
                               << QString::fromUtf8(row.domain) << int(row.suspicion);
}

void TestNfcLink::leadsThere()
{
    QFETCH(QString, uri);
    QFETCH(QString, host);
    QFETCH(QString, domain);
    QFETCH(int, suspicion);
    const NfcLink link(uri);
    QCOMPARE(link.host(), host);
    QCOMPARE(link.domain(), domain);
    QCOMPARE(int(link.suspicion()), suspicion);
}

void TestNfcLink::encryptionIsKnown()
{
    QVERIFY(NfcLink(QStringLiteral("https://example.org")).isEncrypted());
    QVERIFY(!NfcLink(QStringLiteral("http://example.org")).isEncrypted());
}

void TestNfcLink::domainHasItsPlaceInTheLink_data()
{
    QTest::addColumn<QString>("place");
    const auto row = [](const char *uri, const char *place) {
        QTest::newRow(uri) << QString::fromUtf8(place);
    };
    row("https://example.org", "example.org");
    row("https://www.example.org/example.org?example.org#example.org", "example.org");
    row("HTTPS://WWW.Example.ORG/", "Example.ORG");
    row("www.example.org/a", "example.org");
    row("https://example.org:8443/", "example.org");
    row("https://example.org:/", "example.org");
    row("https://www.example.org./", "example.org.");
    row("https://bank.example.login.evil.co.uk/", "evil.co.uk");
    row("https://evil.org@evil.org/", "evil.org");
    row("https://bank.example:443@www.evil.org:80/bank.example", "evil.org");
    row("https://@evil.org/", "evil.org");
    row("https://[2001:db8::1]:8080/", "[2001:db8::1]");
    row("https://192.168.0.1/", "192.168.0.1");
    row("https://printer/", "printer");
    row("https://co.uk/", "co.uk");
    row("https://www.münchen.de/", "münchen.de");
    row("https://www.xn--mnchen-3ya.de/", "xn--mnchen-3ya.de");
    row("https://www.аррӏе.com/", "аррӏе.com");
    row("https://www.مثال.إختبار/بنك", "مثال.إختبار");
    // Written in an unusual way: all of it.
    row("https://www.ev%69l.org/", "www.ev%69l.org");
    row("https://www.evil。org/", "www.evil。org");
    row("https://0x7f.1/", "0x7f.1");
    // Programs may disagree about where these lead.
    row("https://bank.example\\@evil.org/", "");
    row("https://example.org/a\u202eb", "");
    row("https://a@b@evil.org/", "");
    row("https:///evil.org/", "");
    row("https:", "");
    row("tel:+358501234567", "");
    row("mailto:me@example.org", "");
    row("httpx://example.org", "");
    row("", "");
}

void TestNfcLink::domainHasItsPlaceInTheLink()
{
    QFETCH(QString, place);
    const NfcLink link(QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(link.uri().mid(link.domainPosition(), link.domainLength()), place);
    QCOMPARE(link.domainPosition() < 0, place.isEmpty());
    // The first place of what stands in a link several times is not always the right one.
    if (link.suspicion() == NfcLink::UserInfo)
        QVERIFY(link.domainPosition() > link.uri().indexOf(QLatin1Char('@')));
}

void TestNfcLink::placeOfADomainEndsItsHost()
{
    QFETCH(QString, uri);
    QFETCH(QString, domain);
    const NfcLink link(uri);
    if (link.domainPosition() < 0)
        return;
    QString place = link.uri().mid(link.domainPosition(), link.domainLength());
    // The link goes on with what no host holds.
    const QString behind = link.uri().mid(link.domainPosition() + place.size(), 1);
    QVERIFY2(behind.isEmpty() || QStringLiteral(":/?#").contains(behind), qPrintable(behind));
    const QString before = link.uri().mid(link.domainPosition() - 1, 1);
    QVERIFY2(QStringLiteral("/@.").contains(before), qPrintable(before));
    if (link.suspicion() != NfcLink::NotSuspicious)
        return;
    while (place.endsWith(QLatin1Char('.')))
        place.chop(1);
    QCOMPARE(NfcLink(QStringLiteral("https://") + place).host(), domain);
}

void TestNfcLink::domainIsNeverCut_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << QStringLiteral("www.example.org") << QStringLiteral("www.example.org");
    QTest::newRow("long") << QString(60, QLatin1Char('a')) + QStringLiteral(".evil.org")
                          << QStringLiteral("…") + QString(10, QLatin1Char('a')) +
                                 QStringLiteral(".evil.org");
    QTest::newRow("long domain") << QStringLiteral("www.") + QString(60, QLatin1Char('a')) +
                                        QStringLiteral(".org")
                                 << QStringLiteral("…") + QString(60, QLatin1Char('a')) +
                                        QStringLiteral(".org");
}

void TestNfcLink::domainIsNeverCut()
{
    QFETCH(QString, host);
    QFETCH(QString, shown);
    const NfcLink link(QStringLiteral("https://") + host);
    QCOMPARE(link.shortHost(20), shown);
    QVERIFY(link.shortHost(20).endsWith(link.domain()));
}

void TestNfcLink::numberIsCalledAndNothingElse_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("isPlain");
    QTest::addColumn<bool>("isCode");
    for (const NumberRow &row : numbers)
        QTest::newRow(row.uri) << QString::fromUtf8(row.uri) << row.isPlain << row.isCode;
}

void TestNfcLink::numberIsCalledAndNothingElse()
{
    QFETCH(QString, uri);
    QFETCH(bool, isPlain);
    QFETCH(bool, isCode);
    QCOMPARE(NfcLink(uri).isPlainNumber(), isPlain);
    QCOMPARE(NfcLink(uri).isServiceCode(), isCode);
}

void TestNfcLink::messageGoesToKnownReceivers_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("isWhole");
    for (const MessageRow &row : messages)
        QTest::newRow(row.uri) << QString::fromUtf8(row.uri) << int(row.receivers) << row.isWhole;
}

void TestNfcLink::messageGoesToKnownReceivers()
{
    QFETCH(QString, uri);
    QFETCH(int, count);
    QFETCH(bool, isWhole);
    QCOMPARE(NfcLink(uri).receiverCount(), count);
    QCOMPARE(NfcLink(uri).isShownWhole(), isWhole);
}

void TestNfcLink::schemeDecidesTheKind_data()
{
    QTest::addColumn<QString>("onTag");
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<NfcLink::Kind>("kind");
    const auto row = [](const char *onTag, const char *uri, const char *scheme, NfcLink::Kind kind) {
        QTest::newRow(onTag) << QString::fromLatin1(onTag) << QString::fromLatin1(uri)
                             << QString::fromLatin1(scheme) << kind;
    };
    row("https://a.b/C", "https://a.b/C", "https", NfcLink::Web);
    row("HTTP://A.b/C", "http://A.b/C", "http", NfcLink::Web);
    row(" \ttel:1 ", "tel:1", "tel", NfcLink::Number);
    row("CallTo:1", "callto:1", "callto", NfcLink::Number);
    row("SMS:1", "sms:1", "sms", NfcLink::Message);
    row("geo:1,2", "geo:1,2", "geo", NfcLink::Other);
    row("httpx://a.b", "httpx://a.b", "httpx", NfcLink::Other);
    row("www.a.b", "http://www.a.b", "http", NfcLink::Web);
    row("a.b:80", "a.b:80", "a.b", NfcLink::Other);
    row("", "http://", "http", NfcLink::Web);
}

void TestNfcLink::schemeDecidesTheKind()
{
    QFETCH(QString, onTag);
    const NfcLink link(onTag);
    QTEST(link.uri(), "uri");
    QTEST(link.scheme(), "scheme");
    QTEST(link.kind(), "kind");
}

void TestNfcLink::otherLinksHaveNoNumberAndNoMessage()
{
    const NfcLink web(QStringLiteral("https://112?body=a&b#*"));
    QVERIFY(!web.isPlainNumber());
    QVERIFY(!web.isServiceCode());
    QCOMPARE(web.receiverCount(), 0);
    QVERIFY(web.isShownWhole());
    QVERIFY(!NfcLink(QStringLiteral("geo:112")).isPlainNumber());
    QVERIFY(!NfcLink(QStringLiteral("geo:*112#")).isServiceCode());
    const NfcLink number(QStringLiteral("tel:112"));
    QCOMPARE(number.host(), QString());
    QCOMPARE(number.suspicion(), NfcLink::NotSuspicious);
    const NfcLink none;
    QCOMPARE(none.uri(), QString());
    QCOMPARE(none.kind(), NfcLink::Other);
}

void TestNfcLink::copyIsTheSameLink()
{
    NfcLink copy;
    {
        const NfcLink link(QStringLiteral("https://www.example.org"));
        copy = link;
        QCOMPARE(NfcLink(link).host(), link.host());
    }
    QCOMPARE(copy.domain(), QStringLiteral("example.org"));
}

QTEST_APPLESS_MAIN(TestNfcLink)
#include "tst_nfclink.moc"
