// SPDX-FileCopyrightText: 2026 The ConnUi NFC authors
// SPDX-License-Identifier: LGPL-2.1-or-later
#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <utility>

#include <QAccessible>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <MButton>
#include <MButtonModel>
#include <MImageWidget>
#include <MLabel>
#include <MList>
#include <MListItem>
#include <MSceneManager>
#include <MWindow>
#include <NfcApplicationSelectionDialog>
#include <NfcTagReadPermissionDialog>
#include <URINDEFRecord>

#include "applicationsfolder.h"
#include "catalogue.h"
#include "shownwidgets.h"
#include "ui/nfctagreadpermissiondialog_p.h"

using namespace ConnUi;

namespace {

using Make = std::function<NfcTagReadPermissionDialog *()>;

struct Line
{
    QString text;
    QString style;

    bool operator==(const Line &) const = default;
};

struct Button
{
    QString text;
    int role;
    int code;

    bool operator==(const Button &) const = default;
};

char *toString(const Line &line)
{
    return QTest::toString(line.style + QStringLiteral(": ") + line.text);
}

char *toString(const Button &button)
{
    return QTest::toString(
        QStringLiteral("%1, role %2, code %3").arg(button.text).arg(button.role).arg(button.code));
}

// A dialog as the user sees it.
struct Content
{
    QList<Line> lines;
    QString icon;
    QList<Button> buttons;
    bool directAction = false;
    QString application = {};
};

constexpr char16_t embedding = 0x202a;
constexpr char16_t pop = 0x202c;

const QString title = QStringLiteral("CommonQueryTitle");
const QString query = QStringLiteral("CommonQueryText");
const QString subTitle = QStringLiteral("CommonSubTitleInverted");

const Button view{QStringLiteral("View"), M::YesRole, M::YesButton};
const Button open{QStringLiteral("Open"), M::YesRole, M::YesButton};
const Button discard{QStringLiteral("Discard"), M::NoRole, M::NoButton};
const Button viewBeside{QStringLiteral("View"), M::ApplyRole, M::NoStandardButton};
const Button call{QStringLiteral("Call"), M::YesRole, M::YesButton};
const Button sendIt{QStringLiteral("Send"), M::YesRole, M::YesButton};
const Button change{QStringLiteral("Choose another application\u009cOther application"), M::InvalidRole,
                    M::NoStandardButton};

// The payload of a URI record that abbreviates nothing.
URINDEFRecord record(const QByteArray &uri)
{
    return URINDEFRecord('\0' + uri);
}

Make textOf(const QString &content)
{
    return [=] { return new NfcTagReadPermissionDialog(content); };
}

Make uriOf(const QByteArray &uri, const QString &description = QString())
{
    return [=] {
        const URINDEFRecord read = record(uri);
        return new NfcTagReadPermissionDialog(&read, description);
    };
}

Make dataOf(const QString &type, const QString &data)
{
    return [=] { return new NfcTagReadPermissionDialog(type, data); };
}

Make fileOf(const QString &mimeType, const QString &file)
{
    return [=] { return new NfcTagReadPermissionDialog(mimeType, QFileInfo(file)); };
}

Make choiceOf(const QStringList &applications, const QString &byDefault = QString())
{
    return [=] { return new NfcTagReadPermissionDialog(applications, byDefault); };
}

QString leftToRight(const QString &text)
{
    return QChar(embedding) + text + QChar(pop);
}

QList<Line> contact(const QString &number)
{
    return {{QStringLiteral("Contact on tag"), title}, {leftToRight(number), query}};
}

QList<Line> message(const QString &detail)
{
    return {{QStringLiteral("Text message on tag"), title}, {detail, query}};
}

Content webLink(const QString &uri)
{
    return {{{QStringLiteral("Web link on tag"), title}, {uri, query}},
            QStringLiteral("icon-m-content-url-inverse"),
            {view, discard}};
}

Content offer(const QString &application, const QString &name)
{
    return {{{QStringLiteral("Tag content"), title}, {QStringLiteral("Open with ") + name + u'?', query}},
            QStringLiteral("icon-m-content-url-inverse"),
            {open, discard},
            false,
            application};
}

Content offerWithoutApplication(const QString &application = QString())
{
    return {{{QStringLiteral("Tag content"), title}},
            QStringLiteral("icon-m-content-nfc-inverse"),
            {view, discard},
            false,
            application};
}

void expectMissing(const QString &application)
{
    const QByteArray warning =
        "NfcTagReadPermissionDialog: No desktop file provided for application " + application.toUtf8();
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// The dialog on the screen of a phone.
class Shown
{
public:
    explicit Shown(const Make &make) : dialog(make()), finished(dialog.data(), &MDialog::finished)
    {
        window.show();
        dialog->appear(&window);
        ready = QTest::qWaitForWindowExposed(&window);
    }

    ~Shown() { delete dialog; }

    QList<MLabel *> labels() const { return shownWidgets<MLabel>(dialog->centralWidget()); }

    QList<Line> lines() const
    {
        QList<Line> shown;
        for (const MLabel *label : labels())
            shown.append({label->text(), label->styleName()});
        return shown;
    }

    MImageWidget *icon() const { return shownWidgets<MImageWidget>(dialog->centralWidget()).value(0); }

    QList<Button> buttons() const
    {
        QList<Button> all;
        for (const MButtonModel *model : dialog->buttons())
            all.append({model->text(), int(model->role()), int(model->standardButton())});
        return all;
    }

    NfcApplicationSelectionDialog *selection() const
    {
        for (QGraphicsItem *item : window.scene()->items()) {
            auto *found = dynamic_cast<NfcApplicationSelectionDialog *>(item);
            if (found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    void press(const QGraphicsWidget *in, const QString &text) const
    {
        for (MButton *button : shownWidgets<MButton>(in)) {
            if (button->text() == text) {
                button->click();
                QCoreApplication::processEvents();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("There is no button ") + text));
    }

    void press(const QString &text) const { press(dialog, text); }

    // A finger's or a key's way; what follows a step is what a user finds who waits for it.
    void step(const QString &what)
    {
        if (what == QLatin1String("escape"))
            key(Qt::Key_Escape);
        else if (what == QLatin1String("close"))
            window.close();
        else if (what == QLatin1String("change"))
            press(change.text);
        else if (what == QLatin1String("ok"))
            press(selection(), QStringLiteral("OK"));
        else if (what.startsWith(QLatin1String("pick ")))
            pick(what.mid(5));
        else if (what.startsWith(QLatin1String("mark ")))
            mark(what.mid(5));
        else if (what == QLatin1String("dismiss"))
            dialog->reject();
        else
            press(what);
        QCoreApplication::processEvents();
    }

    void pick(const QString &name)
    {
        for (const MListItem *row : shownWidgets<MListItem>(selection())) {
            if (shownTexts<MLabel>(row).contains(name)) {
                QTest::mouseClick(window.viewport(), Qt::LeftButton, {},
                                  window.mapFromScene(row->mapToScene(row->rect().center())));
            }
        }
    }

    // As by the arrow keys.
    void mark(const QString &name)
    {
        MList *list = shownWidgets<MList>(selection()).first();
        const QAbstractItemModel *model = list->itemModel();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toStringList().contains(name))
                list->selectItem(model->index(row, 0));
    }

    void key(Qt::Key key) { QTest::keyClick(window.viewport(), key); }

    MWindow window;
    const QPointer<NfcTagReadPermissionDialog> dialog;
    QSignalSpy finished;
    bool ready;
};

QList<QVariantList> once(int result)
{
    return {{result}};
}

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(std::function<Make(int)>)
Q_DECLARE_METATYPE(Content)

class TestNfcTagReadPermissionDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void contentIsShown_data();
    void contentIsShown();
    void labelsWrapAndAreCentered();
    void titleStaysEmpty();
    void blankDescriptionIsLeftOut();
    void descriptionIsShownUntrimmed();
    void controlCharactersAreLeftOut();
    void uriIsClassified_data();
    void uriIsClassified();
    void nullRecordHasNoApplication();
    void numberIsShownWithoutItsScheme_data();
    void numberIsShownWithoutItsScheme();
    void messageIsTakenApart_data();
    void messageIsTakenApart();
    void storeLinkIsRecognized_data();
    void storeLinkIsRecognized();
    void storeLinkHasRoomBelow();
    void dataIsOfferedToItsApplication_data();
    void dataIsOfferedToItsApplication();
    void cardShowsItsName_data();
    void cardShowsItsName();
    void fileIsOfferedToItsApplication_data();
    void fileIsOfferedToItsApplication();
    void applicationIsChosenFromTheList_data();
    void applicationIsChosenFromTheList();
    void applicationWithoutDesktopFileIsNotNamed_data();
    void applicationWithoutDesktopFileIsNotNamed();
    void applicationWithoutNameOrIconIsNotNamed();
    void applicationIsNamedByTheLongVariant();
    void applicationIconIsDrawnFromItsFile();
    void invalidUtf8IsReplaced();
    void tagCannotHideTextBehindAVariant_data();
    void tagCannotHideTextBehindAVariant();
    void markupIsShownAsItIs();
    void directionalControlsStayInTheirLabel_data();
    void directionalControlsStayInTheirLabel();
    void domainOfALinkStandsOut_data();
    void domainOfALinkStandsOut();
    void nothingElseStandsOut_data();
    void nothingElseStandsOut();
    void longHostIsShownWholeOnTheSmallestScreen_data();
    void longHostIsShownWholeOnTheSmallestScreen();
    void longUriCanBeScrolledToItsEnd_data();
    void longUriCanBeScrolledToItsEnd();
    void longContentTakesTimeInProportion_data();
    void longContentTakesTimeInProportion();

    void pressIsTheResult_data();
    void pressIsTheResult();
    void everyWayEndsInOneResult_data();
    void everyWayEndsInOneResult();
    void selectionStartsAtTheCurrentApplication();
    void selectionAppearsAboveItsQuestion();
    void selectionWaitsAsLongAsItsQuestion();
    void selectionOfNothingKeepsTheApplication();
    void answeredQuestionTakesItsSelectionAway();
    void deletedQuestionTakesItsSelectionAway();
    void questionMayBeDeletedWhenItFinishes_data();
    void questionMayBeDeletedWhenItFinishes();
    void resultOfAnotherSenderIsLogged();
    void choosingClosesTheQuestion();
    void contentOfOtherKindsIsOfferedToItsApplication();
    void changeButtonIsAddedOnce();
    void changeButtonShowsOneVariant();

private:
    const Catalogue english;
    ApplicationsFolder applications;
    QTemporaryDir folder;
};

void TestNfcTagReadPermissionDialog::initTestCase()
{
    const QString icon = QStringLiteral("icon-m-content-url-inverse");
    applications.install(QStringLiteral("a"), QStringLiteral("A"), icon);
    applications.install(QStringLiteral("b"), QStringLiteral("B"), icon);
    applications.install(QStringLiteral("c"), QStringLiteral("C"), icon);
    applications.install(QStringLiteral("mailer"), QStringLiteral("Mailer"), icon);
    applications.install(QStringLiteral("org.example.Viewer"), QStringLiteral("Viewer"), icon);
    applications.install(QStringLiteral("editor"), QStringLiteral("Editor"), icon);
    writeFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/mimeapps.list"),
              "[Default Applications]\n"
              "x-scheme-handler/mailto=mailer.desktop\n"
              "x-scheme-handler/geo=b.desktop\n"
              "x-scheme-handler/http=c.desktop\n"
              "x-scheme-handler/tel=c.desktop\n"
              "image/jpeg=org.example.Viewer.desktop\n"
              "text/plain=editor.desktop\n");
}

void TestNfcTagReadPermissionDialog::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestNfcTagReadPermissionDialog::contentIsShown_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Content>("content");
    const QString described = QStringLiteral("On the tag");

    QTest::newRow("text") << textOf(QStringLiteral("Hello\nyou"))
                          << Content{{{QStringLiteral("Text on tag"), title},
                                      {QStringLiteral("Hello\nyou"), query}},
                                     QStringLiteral("icon-m-content-note-inverse"),
                                     {view, discard}};
    QTest::newRow("empty text") << textOf(QString())
                                << Content{{{QStringLiteral("Text on tag"), title}},
                                           QStringLiteral("icon-m-content-note-inverse"),
                                           {view, discard}};
    QTest::newRow("one application") << choiceOf({QStringLiteral("a")})
                                     << offer(QStringLiteral("a"), QStringLiteral("A"));
    Content several = offer(QStringLiteral("a"), QStringLiteral("A"));
    several.buttons.append(change);
    QTest::newRow("several applications") << choiceOf({QStringLiteral("a"), QStringLiteral("b")}) << several;
    QTest::newRow("web link") << uriOf("http://example.com/a?b#c")
                              << webLink(QStringLiteral("http://example.com/a?b#c"));
    QTest::newRow("web link, described") << uriOf("https://example.com", described)
                                         << Content{{{QStringLiteral("Web link on tag"), title},
                                                     {described, query},
                                                     {QStringLiteral("https://example.com"), subTitle}},
                                                    QStringLiteral("icon-m-content-url-inverse"),
                                                    {view, discard}};
    QTest::newRow("phone number") << uriOf("tel:+358501234567")
                                  << Content{contact(QStringLiteral("+358501234567")),
                                             QStringLiteral("icon-m-content-avatar-placeholder-inverse"),
                                             {call, discard, viewBeside},
                                             true};
    QTest::newRow("phone number, described")
        << uriOf("callto:112", described)
        << Content{{{QStringLiteral("Contact on tag"), title},
                    {described, query},
                    {leftToRight(QStringLiteral("112")), subTitle}},
                   QStringLiteral("icon-m-content-avatar-placeholder-inverse"),
                   {call, discard, viewBeside},
                   true};
    QTest::newRow("message") << uriOf("sms:+123?body=Hi%20there")
                             << Content{message(QStringLiteral("To: ") + leftToRight(QStringLiteral("+123")) +
                                                QStringLiteral("\nHi there")),
                                        QStringLiteral("icon-m-content-sms-inverse"),
                                        {sendIt, discard, viewBeside},
                                        true};
    QTest::newRow("message, described")
        << uriOf("sms:+123", described)
        << Content{{{QStringLiteral("Text message on tag"), title},
                    {described, query},
                    {QStringLiteral("To: ") + leftToRight(QStringLiteral("+123")), subTitle}},
                   QStringLiteral("icon-m-content-sms-inverse"),
                   {sendIt, discard, viewBeside},
                   true};
    QTest::newRow("other scheme") << uriOf("mailto:me@example.com", described)
                                  << offer(QStringLiteral("mailer"), QStringLiteral("Mailer"));
    QTest::newRow("store link") << dataOf(QStringLiteral("ruvostore:link"),
                                          QStringLiteral("http://example.com"))
                                << Content{{{QStringLiteral("Store link on tag"), title}},
                                           QStringLiteral("icon-m-content-ruvo-store-inverse"),
                                           {view, discard}};
    QTest::newRow("other data") << dataOf(QStringLiteral("example.com:thing"),
                                          QStringLiteral("geo:60.2,24.9"))
                                << offer(QStringLiteral("b"), QStringLiteral("B"));
    const QString card = folder.filePath(QStringLiteral("card.vcf"));
    writeFile(card, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;;;\r\nFN:Jane Doe\r\nEND:VCARD\r\n");
    QTest::newRow("contact card") << fileOf(QStringLiteral("text/x-vcard"), card)
                                  << Content{{{QStringLiteral("Contact on tag"), title},
                                              {QStringLiteral("Jane Doe"), query}},
                                             QStringLiteral("icon-m-content-avatar-placeholder-inverse"),
                                             {view, discard}};
    QTest::newRow("other file") << fileOf(QStringLiteral("image/jpeg"), QStringLiteral("/nowhere/picture"))
                                << offer(QStringLiteral("org.example.Viewer"), QStringLiteral("Viewer"));
}

void TestNfcTagReadPermissionDialog::contentIsShown()
{
    QFETCH(Make, make);
    QFETCH(Content, content);
    const Shown shown(make);
    QVERIFY(shown.ready);
    QCOMPARE(shown.lines(), content.lines);
    QCOMPARE(shownWidgets<MLabel>(shown.dialog.data()).size(), content.lines.size());

    QVERIFY(shown.icon());
    QCOMPARE(shown.icon()->imageId(), content.icon);
    QCOMPARE(shown.icon()->styleName(), QStringLiteral("CommonQueryIcon"));
    QVERIFY(shown.icon()->geometry().bottom() <= shown.labels().first()->geometry().top());

    QCOMPARE(shown.buttons(), content.buttons);
    QStringList texts;
    for (const Button &button : std::as_const(content.buttons))
        texts.append(button.text);
    QStringList onScreen = shownTexts<MButton>(shown.dialog.data());
    QCOMPARE(QSet<QString>(onScreen.begin(), onScreen.end()), QSet<QString>(texts.begin(), texts.end()));
    QCOMPARE(onScreen.size(), texts.size());

    QCOMPARE(shown.dialog->isDirectActionSelected(), content.directAction);
    QCOMPARE(shown.dialog->property("directActionSelected").toBool(), content.directAction);
    QCOMPARE(shown.dialog->selectedApplication(), content.application);
    QCOMPARE(shown.dialog->property("selectedApplication").toString(), content.application);
}

void TestNfcTagReadPermissionDialog::labelsWrapAndAreCentered()
{
    const Shown shown(uriOf("http://example.com", QStringLiteral("On the tag")));
    QVERIFY(shown.ready);
    const qreal middle = shown.dialog->centralWidget()->size().width() / 2;
    QCOMPARE(shown.labels().size(), 3);
    for (const MLabel *label : shown.labels()) {
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(qAbs(label->geometry().center().x() - middle) < 1);
    }
    for (const MLabel *label : shown.labels().mid(1)) {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    QVERIFY(qAbs(shown.icon()->geometry().center().x() - middle) < 1);
}

void TestNfcTagReadPermissionDialog::titleStaysEmpty()
{
    const Shown shown(textOf(QStringLiteral("Hello")));
    QCOMPARE(shown.dialog->title(), QString());
    QCOMPARE(shown.dialog->text(), QString());
    QCOMPARE(shown.dialog->iconId(), QString());
}

void TestNfcTagReadPermissionDialog::blankDescriptionIsLeftOut()
{
    const Shown shown(uriOf("http://example.com", QStringLiteral(" \n\t ")));
    QCOMPARE(shown.lines(), webLink(QStringLiteral("http://example.com")).lines);
}

void TestNfcTagReadPermissionDialog::descriptionIsShownUntrimmed()
{
    const Shown shown(uriOf("http://example.com", QStringLiteral(" On the tag ")));
    QCOMPARE(shown.lines().value(1), (Line{QStringLiteral(" On the tag "), query}));
}

void TestNfcTagReadPermissionDialog::controlCharactersAreLeftOut()
{
    QString text = QStringLiteral("<");
    QString kept = QStringLiteral("<");
    for (char16_t c = 0; c <= 0x7f; ++c) {
        text += QChar(c);
        if (c == '\n' || c == '\r' || c > 31)
            kept += QChar(c);
    }
    const Shown shown(textOf(text));
    QCOMPARE(shown.lines().value(1), (Line{kept, query}));
    const Shown nothingLeft(textOf(QStringLiteral("\t\a")));
    QCOMPARE(nothingLeft.lines().size(), 1);
}

void TestNfcTagReadPermissionDialog::uriIsClassified_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QList<Line>>("lines");
    const auto web = [](const QString &uri) { return webLink(uri).lines; };
    QTest::newRow("host and path") << QByteArray("example.com/a")
                                   << web(QStringLiteral("http://example.com/a"));
    QTest::newRow("empty") << QByteArray() << web(QStringLiteral("http://"));
    QTest::newRow("host that begins like it") << QByteArray("http") << web(QStringLiteral("http://http"));
    QTest::newRow("longer scheme") << QByteArray("httpx:a") << web(QStringLiteral("httpx:a"));
    QTest::newRow("host and port") << QByteArray("geo:60.2,24.9") << offer({}, QStringLiteral("B")).lines;
    QTest::newRow("capitals") << QByteArray("HTTP://EXAMPLE.COM") << offer({}, QStringLiteral("C")).lines;
    QTest::newRow("number in capitals") << QByteArray("TEL:112") << offer({}, QStringLiteral("C")).lines;
    QTest::newRow("number further on")
        << QByteArray("mailto:tel:112") << offer({}, QStringLiteral("Mailer")).lines;
    QTest::newRow("not encoded") << QByteArray("http://example.com/ä b%20c")
                                 << web(QStringLiteral("http://example.com/ä b%20c"));
}

void TestNfcTagReadPermissionDialog::uriIsClassified()
{
    QFETCH(QByteArray, uri);
    QFETCH(QList<Line>, lines);
    const Shown shown(uriOf(uri));
    QCOMPARE(shown.lines(), lines);
}

void TestNfcTagReadPermissionDialog::nullRecordHasNoApplication()
{
    expectMissing(QString());
    const Shown shown([] {
        return new NfcTagReadPermissionDialog(static_cast<const URINDEFRecord *>(nullptr),
                                              QStringLiteral("x"));
    });
    const Content expected = offerWithoutApplication();
    QCOMPARE(shown.lines(), expected.lines);
    QCOMPARE(shown.icon()->imageId(), expected.icon);
    QCOMPARE(shown.buttons(), expected.buttons);

    // A scheme without an application ends there too.
    expectMissing(QString());
    const Shown unknown(uriOf("nobody:1"));
    QCOMPARE(unknown.lines(), expected.lines);
    QCOMPARE(unknown.dialog->selectedApplication(), QString());
}

void TestNfcTagReadPermissionDialog::numberIsShownWithoutItsScheme_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("number");
    QTest::newRow("plain") << QByteArray("tel:+123") << QStringLiteral("+123");
    QTest::newRow("every occurrence") << QByteArray("tel:+123tel:4") << QStringLiteral("+1234");
    QTest::newRow("other scheme") << QByteArray("callto:john") << QStringLiteral("john");
    QTest::newRow("every occurrence of the other") << QByteArray("callto:1callto:2") << QStringLiteral("12");
    QTest::newRow("the other scheme inside") << QByteArray("callto:tel:1") << QStringLiteral("tel:1");
    QTest::newRow("the other one inside") << QByteArray("tel:callto:1") << QStringLiteral("callto:1");
    QTest::newRow("removed once") << QByteArray("tel:tetel:l:1") << QStringLiteral("tel:1");
    QTest::newRow("none") << QByteArray("tel:") << QString();
    QTest::newRow("not decoded") << QByteArray("tel:%2B1;ext=2") << QStringLiteral("%2B1;ext=2");
}

void TestNfcTagReadPermissionDialog::numberIsShownWithoutItsScheme()
{
    QFETCH(QByteArray, uri);
    QFETCH(QString, number);
    const Shown shown(uriOf(uri));
    QCOMPARE(shown.lines(), contact(number));
}

void TestNfcTagReadPermissionDialog::messageIsTakenApart_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("body");
    const auto row = [](const char *name, const QByteArray &uri, const QString &receiver,
                        const QString &body) { QTest::newRow(name) << uri << receiver << body; };
    row("no body", "sms:+123", QStringLiteral("+123"), {});
    row("empty body", "sms:+123?body=", QStringLiteral("+123"), {});
    row("body", "sms:+123?body=Hi%20there", QStringLiteral("+123"), QStringLiteral("Hi there"));
    row("body not encoded", "sms:+123?body=Hi there, \xc3\xa4", QStringLiteral("+123"),
        QStringLiteral("Hi there, ä"));
    row("UTF-8", "sms:+123?body=%C3%A4%F0%9F%98%80", QStringLiteral("+123"), QStringLiteral("ä😀"));
    row("not UTF-8", "sms:+123?body=%E4", QStringLiteral("+123"), QStringLiteral("\ufffd"));
    row("plus signs stay", "sms:+1+2?body=a+b", QStringLiteral("+1+2"), QStringLiteral("a+b"));
    row("several lines", "sms:+123?body=a%0Ab%0D%0Ac", QStringLiteral("+123"), QStringLiteral("a\nb\r\nc"));
    row("several receivers", "sms:+123,+456?body=a", QStringLiteral("+123,+456"), QStringLiteral("a"));
    row("question in the body", "sms:+123?body=Well?", QStringLiteral("+123"), QStringLiteral("Well?"));
    row("encoded question mark", "sms:+123%3Fbody=Hi", QStringLiteral("+123"), QStringLiteral("Hi"));

    row("encoded ampersand ends the body", "sms:+123?body=a%26b", QStringLiteral("+123"),
        QStringLiteral("a"));
    row("encoded equals sign ends the body", "sms:+123?body=a%3Db", QStringLiteral("+123"),
        QStringLiteral("a"));
    row("ampersand ends the body", "sms:+123?body=a&b", QStringLiteral("+123"), QStringLiteral("a"));
    row("equals sign ends the body", "sms:+123?body=a=b", QStringLiteral("+123"), QStringLiteral("a"));
    row("number sign ends the body", "sms:+123?body=a#b", QStringLiteral("+123"), QStringLiteral("a"));
    row("encoded number sign ends the body", "sms:+123?body=a%23b", QStringLiteral("+123"),
        QStringLiteral("a"));
    row("number sign ends the receiver", "sms:+123#1?body=a", QStringLiteral("+123"), {});
    row("body of another item", "sms:+123?subject=a&body=b&c=d", QStringLiteral("+123"), QStringLiteral("b"));
    row("first of two bodies", "sms:+123?body=a&body=b", QStringLiteral("+123"), QStringLiteral("a"));
    row("another item alone", "sms:+123?subject=a", QStringLiteral("+123"), {});
    row("capitals are another item", "sms:+123?Body=a", QStringLiteral("+123"), {});

    row("encoded percent sign", "sms:+123?body=100%25", QStringLiteral("+123"), QStringLiteral("100%"));
    row("encoded percent sign before digits", "sms:+123?body=%2541", QStringLiteral("+123"),
        QStringLiteral("%41"));
    row("encoded percent sign in the receiver", "sms:%2541", QStringLiteral("%41"), {});
    row("percent sign alone", "sms:+123?body=50% off, 100%", QStringLiteral("+123"),
        QStringLiteral("50% off, 100%"));
    row("percent sign and one digit", "sms:+123?body=5%4", QStringLiteral("+123"), QStringLiteral("5%4"));
    row("percent sign and other letters", "sms:+123?body=%zz%4g", QStringLiteral("+123"),
        QStringLiteral("%zz%4g"));
    row("control characters", "sms:+123?body=a%00%1Bb", QStringLiteral("+123"),
        QStringLiteral("a\0\x1b") + u'b');
    row("blanks at the ends", "sms:+123?body=%20a%20", QStringLiteral("+123"), QStringLiteral(" a "));
    row("encoded twice", "sms:+123?body=a%2526b", QStringLiteral("+123"), QStringLiteral("a%26b"));

    row("no receiver", "sms:?body=a", {}, QStringLiteral("a"));
    row("nothing", "sms:", {}, {});
    row("empty authority", "sms:///+123?body=a", QStringLiteral("/+123"), QStringLiteral("a"));
    row("authority", "sms://example.com/+123?body=a", QStringLiteral("/+123"), QStringLiteral("a"));
    row("receiver as the authority", "sms://123?body=a", {}, QStringLiteral("a"));
    row("blanks in the receiver", "sms:+1 (23) 4", QStringLiteral("+1 (23) 4"), {});
}

void TestNfcTagReadPermissionDialog::messageIsTakenApart()
{
    QFETCH(QByteArray, uri);
    QFETCH(QString, receiver);
    QFETCH(QString, body);
    const Shown shown(uriOf(uri));
    const QString detail =
        QStringLiteral("To: ") + leftToRight(receiver) + (body.isEmpty() ? QString() : u'\n' + body);
    QCOMPARE(shown.lines(), message(detail));
}

void TestNfcTagReadPermissionDialog::storeLinkIsRecognized_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("recognized");
    QTest::newRow("short form") << QStringLiteral("ruvostore:link") << true;
    QTest::newRow("long form") << QStringLiteral("tavix.com:ruvostore:link") << true;
    QTest::newRow("capitals") << QStringLiteral("RuvoStore:Link") << true;
    QTest::newRow("long form in capitals") << QStringLiteral("Tavix.com:RuvoStore:Link") << true;
    QTest::newRow("continued") << QStringLiteral("ruvostore:link;v=2") << true;
    QTest::newRow("cut off") << QStringLiteral("ruvostore:lin") << false;
    QTest::newRow("another vendor's") << QStringLiteral("example.com:ruvostore:link") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestNfcTagReadPermissionDialog::storeLinkIsRecognized()
{
    QFETCH(QString, type);
    QFETCH(bool, recognized);
    const Shown shown(dataOf(type, QStringLiteral("geo:1,2")));
    QCOMPARE(shown.lines().first().text,
             recognized ? QStringLiteral("Store link on tag") : QStringLiteral("Tag content"));
    QCOMPARE(shown.lines().size(), recognized ? 1 : 2);
}

void TestNfcTagReadPermissionDialog::storeLinkHasRoomBelow()
{
    const Shown shown(dataOf(QStringLiteral("ruvostore:link"), QString()));
    const QList<MWidgetController *> parts = shownWidgets<MWidgetController>(shown.dialog->centralWidget());
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.last()->styleName(), QStringLiteral("CommonXLargeSpacer"));
    QVERIFY(parts.last()->geometry().top() >= shown.labels().first()->geometry().bottom());
}

void TestNfcTagReadPermissionDialog::dataIsOfferedToItsApplication_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("name");
    QTest::newRow("URI") << QStringLiteral("mailto:me@example.com") << QStringLiteral("mailer")
                         << QStringLiteral("Mailer");
    QTest::newRow("text") << QStringLiteral("Hello") << QStringLiteral("editor") << QStringLiteral("Editor");
    QTest::newRow("nobody's") << QStringLiteral("%PDF-1.5") << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestNfcTagReadPermissionDialog::dataIsOfferedToItsApplication()
{
    QFETCH(QString, data);
    QFETCH(QString, application);
    QFETCH(QString, name);
    if (application.isEmpty())
        expectMissing(application);
    const Shown shown(dataOf(QStringLiteral("example.com:thing"), data));
    const Content expected = application.isEmpty() ? offerWithoutApplication() : offer(application, name);
    QCOMPARE(shown.lines(), expected.lines);
    QCOMPARE(shown.icon()->imageId(), expected.icon);
    QCOMPARE(shown.buttons(), expected.buttons);
    QCOMPARE(shown.dialog->selectedApplication(), application);
}

void TestNfcTagReadPermissionDialog::cardShowsItsName_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("name");
    QTest::newRow("both parts") << QStringLiteral("text/x-vcard") << QByteArray("N:Doe;Jane;;;\r\n")
                                << QStringLiteral("Jane Doe");
    QTest::newRow("given name alone")
        << QStringLiteral("text/x-vcard") << QByteArray("N:;Jane;;;\r\n") << QStringLiteral("Jane");
    QTest::newRow("family name alone")
        << QStringLiteral("text/x-vcard") << QByteArray("N:Doe;;;;\r\n") << QStringLiteral("Doe");
    QTest::newRow("no name") << QStringLiteral("text/x-vcard") << QByteArray("NOTE:112\r\n") << QString();
    QTest::newRow("placeholders") << QStringLiteral("text/x-vcard") << QByteArray("N:%1;%2;;;\r\n")
                                  << QStringLiteral("%2 %1");
    QTest::newRow("other type") << QStringLiteral("text/directory") << QByteArray("N:Doe;Jane;;;\r\n")
                                << QStringLiteral("Jane Doe");
    QTest::newRow("capitals") << QStringLiteral("Text/X-vCard") << QByteArray("N:Doe;Jane;;;\r\n")
                              << QStringLiteral("Jane Doe");
    QTest::newRow("parameters") << QStringLiteral("text/x-vCard; charset=utf-8")
                                << QByteArray("N:Doe;Jane;;;\r\n") << QStringLiteral("Jane Doe");
    QTest::newRow("Arabic") << QStringLiteral("text/x-vcard") << QByteArray("N:علي;محمد;;;\r\n")
                            << QStringLiteral("محمد علي");
    QTest::newRow("markup") << QStringLiteral("text/x-vcard") << QByteArray("N:<b>Doe</b>;<i>;;;\r\n")
                            << QStringLiteral("<i> <b>Doe</b>");
    QTest::newRow("length variants") << QStringLiteral("text/x-vcard")
                                     << QByteArray("N:Doe;Jane\xc2\x9cJanet;;;\r\n")
                                     << QStringLiteral("Jane\u009cJanet Doe");
}

void TestNfcTagReadPermissionDialog::cardShowsItsName()
{
    QFETCH(QString, mimeType);
    QFETCH(QByteArray, fields);
    QFETCH(QString, name);
    const QString card = folder.filePath(QStringLiteral("name.vcf"));
    writeFile(card, "BEGIN:VCARD\r\nVERSION:3.0\r\n" + fields + "END:VCARD\r\n");
    const Shown shown(fileOf(mimeType, card));
    QList<Line> expected{{QStringLiteral("Contact on tag"), title}};
    if (!name.isEmpty())
        expected.append({name, query});
    QCOMPARE(shown.lines(), expected);
    QCOMPARE(shown.icon()->imageId(), QStringLiteral("icon-m-content-avatar-placeholder-inverse"));
    QVERIFY(!shown.dialog->isDirectActionSelected());
}

void TestNfcTagReadPermissionDialog::fileIsOfferedToItsApplication_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("name");
    QTest::newRow("by its type") << QStringLiteral("image/jpeg") << QStringLiteral("notes.txt")
                                 << QStringLiteral("org.example.Viewer") << QStringLiteral("Viewer");
    QTest::newRow("by itself") << QStringLiteral("application/x-nobodys") << QStringLiteral("notes.txt")
                               << QStringLiteral("editor") << QStringLiteral("Editor");
    QTest::newRow("by itself, no type")
        << QString() << QStringLiteral("notes.txt") << QStringLiteral("editor") << QStringLiteral("Editor");
    QTest::newRow("nobody's") << QStringLiteral("application/x-nobodys") << QStringLiteral("paper.pdf")
                              << QString() << QString();
    QTest::newRow("missing") << QStringLiteral("application/x-nobodys") << QStringLiteral("missing")
                             << QString() << QString();
    QTest::newRow("another kind of card") << QStringLiteral("text/vcard") << QStringLiteral("paper.pdf")
                                          << QStringLiteral("editor") << QStringLiteral("Editor");
}

void TestNfcTagReadPermissionDialog::fileIsOfferedToItsApplication()
{
    QFETCH(QString, mimeType);
    QFETCH(QString, file);
    QFETCH(QString, application);
    QFETCH(QString, name);
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "Notes");
    writeFile(folder.filePath(QStringLiteral("paper.pdf")), "%PDF-1.5\n");
    if (application.isEmpty())
        expectMissing(application);
    const Shown shown(fileOf(mimeType, folder.filePath(file)));
    const Content expected = application.isEmpty() ? offerWithoutApplication() : offer(application, name);
    QCOMPARE(shown.lines(), expected.lines);
    QCOMPARE(shown.buttons(), expected.buttons);
    QCOMPARE(shown.dialog->selectedApplication(), application);
}

void TestNfcTagReadPermissionDialog::applicationIsChosenFromTheList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("byDefault");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("changeable");
    const QStringList all{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("none by default") << all << QString() << QStringLiteral("a") << true;
    QTest::newRow("first by default") << all << QStringLiteral("a") << QStringLiteral("a") << true;
    QTest::newRow("last by default") << all << QStringLiteral("c") << QStringLiteral("c") << true;
    QTest::newRow("not in the list") << all << QStringLiteral("editor") << QStringLiteral("a") << true;
    QTest::newRow("in capitals") << all << QStringLiteral("C") << QStringLiteral("a") << true;
    QTest::newRow("one") << QStringList{QStringLiteral("b")} << QStringLiteral("b") << QStringLiteral("b")
                         << false;
    QTest::newRow("one, not the default")
        << QStringList{QStringLiteral("b")} << QStringLiteral("a") << QStringLiteral("b") << false;
    QTest::newRow("the same twice") << QStringList{QStringLiteral("b"), QStringLiteral("b")}
                                    << QStringLiteral("b") << QStringLiteral("b") << true;
    QStringList many;
    for (int i = 0; i < 499; ++i)
        many.append(QStringLiteral("app") + QString::number(i));
    many.append(QStringLiteral("c"));
    QTest::newRow("500") << many << QStringLiteral("c") << QStringLiteral("c") << true;
}

void TestNfcTagReadPermissionDialog::applicationIsChosenFromTheList()
{
    QFETCH(QStringList, list);
    QFETCH(QString, byDefault);
    QFETCH(QString, chosen);
    QFETCH(bool, changeable);
    const Shown shown(choiceOf(list, byDefault));
    QCOMPARE(shown.dialog->selectedApplication(), chosen);
    const Content expected = offer(chosen, chosen.toUpper());
    QCOMPARE(shown.lines(), expected.lines);
    QCOMPARE(shown.icon()->imageId(), expected.icon);
    QCOMPARE(shown.buttons(), changeable ? expected.buttons + QList<Button>{change} : expected.buttons);
}

void TestNfcTagReadPermissionDialog::applicationWithoutDesktopFileIsNotNamed_data()
{
    QTest::addColumn<QString>("id");
    for (const char *id : {"missing", "", "..", "../hostile", "sub/viewer", "/etc/passwd", "%1", "ä"})
        QTest::newRow(id) << QString::fromUtf8(id);
}

void TestNfcTagReadPermissionDialog::applicationWithoutDesktopFileIsNotNamed()
{
    QFETCH(QString, id);
    expectMissing(id);
    const Shown shown(choiceOf({id, QStringLiteral("a")}));
    const Content expected = offerWithoutApplication();
    QCOMPARE(shown.dialog->selectedApplication(), id);
    QCOMPARE(shown.lines(), expected.lines);
    QCOMPARE(shown.icon()->imageId(), expected.icon);
    QCOMPARE(shown.buttons(), expected.buttons + QList<Button>{change});
}

void TestNfcTagReadPermissionDialog::applicationWithoutNameOrIconIsNotNamed()
{
    applications.install(QStringLiteral("nameless"), QString(), QStringLiteral("icon-m-service-nfc"));
    applications.install(QStringLiteral("iconless"), QStringLiteral("Iconless"), QString());
    for (const QString &id : {QStringLiteral("nameless"), QStringLiteral("iconless")}) {
        const Shown shown(choiceOf({id}));
        QCOMPARE(shown.dialog->selectedApplication(), id);
        QCOMPARE(shown.lines(), offerWithoutApplication().lines);
        QCOMPARE(shown.icon()->imageId(), offerWithoutApplication().icon);
        QCOMPARE(shown.buttons(), offerWithoutApplication().buttons);
    }
}

void TestNfcTagReadPermissionDialog::applicationIsNamedByTheLongVariant()
{
    applications.install(QStringLiteral("variants"), QStringLiteral("The long name\u009cShort"),
                         QStringLiteral("icon-m-content-url-inverse"));
    const Shown shown(choiceOf({QStringLiteral("variants")}));
    QCOMPARE(shown.lines(), offer({}, QStringLiteral("The long name")).lines);
}

void TestNfcTagReadPermissionDialog::applicationIconIsDrawnFromItsFile()
{
    const QString file = folder.filePath(QStringLiteral("icon.png"));
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QVERIFY(picture.save(file));
    applications.install(QStringLiteral("painted"), QStringLiteral("Painted"), file);
    Shown shown(choiceOf({QStringLiteral("painted")}));
    QVERIFY(shown.ready);
    QCOMPARE(shown.icon()->imageId(), QString());
    QCOMPARE(shown.icon()->styleName(), QStringLiteral("CommonQueryIcon"));
    const QPoint middle = shown.icon()->mapToScene(shown.icon()->rect().center()).toPoint();
    QCOMPARE(shown.window.grab().toImage().pixelColor(middle), QColor(Qt::magenta));
}

void TestNfcTagReadPermissionDialog::invalidUtf8IsReplaced()
{
    const Shown shown(uriOf("http://a\xff/\xc3("));
    QCOMPARE(shown.lines(), webLink(QStringLiteral("http://a\ufffd/\ufffd(")).lines);
    const Shown number(uriOf("tel:\xfe"));
    QCOMPARE(number.lines(), contact(QStringLiteral("\ufffd")));
}

void TestNfcTagReadPermissionDialog::tagCannotHideTextBehindAVariant_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << textOf(QStringLiteral("bad\u009ca longer one"))
                          << QStringLiteral("bad\ufffda longer one");
    QTest::newRow("web link") << uriOf("http://bad/\xc2\x9chttp://a.longer.one/")
                              << QStringLiteral("http://bad/\ufffdhttp://a.longer.one/");
    QTest::newRow("number") << uriOf("tel:1\xc2\x9c+23456") << QStringLiteral("\u20661\ufffd+23456\u2069");
    QTest::newRow("receiver") << uriOf("sms:1%C2%9C+23456")
                              << QStringLiteral("To: \u20661\ufffd+23456\u2069");
    QTest::newRow("body") << uriOf("sms:1?body=a%C2%9Cbcd")
                          << QStringLiteral("To: \u20661\u2069\na\ufffdbcd");
    const QString card = folder.filePath(QStringLiteral("variants.vcf"));
    writeFile(card, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Jane\xc2\x9cJanet;;;\r\nEND:VCARD\r\n");
    QTest::newRow("contact") << fileOf(QStringLiteral("text/x-vcard"), card)
                             << QStringLiteral("Jane\ufffdJanet");
}

void TestNfcTagReadPermissionDialog::tagCannotHideTextBehindAVariant()
{
    QFETCH(Make, make);
    const Shown dialog(make);
    QFETCH(QString, shown);
    const MLabel *label = dialog.labels().value(1);
    QVERIFY(label->text().contains(QChar(0x9c)));
    QCOMPARE(label->drawnText(), shown);
}

void TestNfcTagReadPermissionDialog::markupIsShownAsItIs()
{
    const QString markup = QStringLiteral("<h1><img src='file:///etc/passwd'/>&amp;");
    Shown shown(textOf(markup));
    QVERIFY(shown.ready);
    QCOMPARE(shown.lines().value(1), (Line{markup, query}));
    const MLabel *label = shown.labels().at(1);
    MLabel plain(markup);
    plain.setStyleName(query);
    QVERIFY(label->size().height() >= plain.effectiveSizeHint(Qt::PreferredSize).height());
    QVERIFY(label->size().height() <= 2 * plain.effectiveSizeHint(Qt::PreferredSize).height());
}

void TestNfcTagReadPermissionDialog::directionalControlsStayInTheirLabel_data()
{
    QTest::addColumn<QString>("controls");
    QTest::newRow("override") << QStringLiteral("\u202e");
    QTest::newRow("embeddings") << QStringLiteral("\u202b\u202b");
    QTest::newRow("isolate") << QStringLiteral("\u2067");
    QTest::newRow("pops") << QStringLiteral("\u202c\u2069\u202c");
    QTest::newRow("marks") << QStringLiteral("\u200f\u200e\u061c");
}

void TestNfcTagReadPermissionDialog::directionalControlsStayInTheirLabel()
{
    QFETCH(QString, controls);
    const QByteArray uri = "http://e/" + controls.toUtf8() + "abc";
    Shown honest(uriOf("http://e/abc", QStringLiteral("On the tag (1)")));
    Shown disguised(uriOf(uri, QStringLiteral("On the tag (1)")));
    QVERIFY(honest.ready && disguised.ready);
    QCOMPARE(disguised.lines().at(2).text, QString::fromUtf8(uri));
    // All but the address itself looks as without them.
    const auto picture = [](Shown &shown) {
        QImage image = shown.window.grab().toImage();
        QPainter painter(&image);
        const MLabel *address = shown.labels().at(2);
        painter.fillRect(address->mapRectToScene(address->rect()), Qt::black);
        return image;
    };
    const MLabel *one = honest.labels().at(2);
    const MLabel *other = disguised.labels().at(2);
    QCOMPARE(one->mapRectToScene(one->rect()).top(), other->mapRectToScene(other->rect()).top());
    const QRect above(0, 0, 480, int(one->mapRectToScene(one->rect()).top()));
    QCOMPARE(picture(honest).copy(above), picture(disguised).copy(above));
    const QRect below(0, int(one->mapRectToScene(one->rect()).bottom()) + 1, 480, 854);
    QCOMPARE(picture(honest).copy(below), picture(disguised).copy(below));
}

void TestNfcTagReadPermissionDialog::domainOfALinkStandsOut_data()
{
    QTest::addColumn<QString>("domain");
    const auto row = [](const char *uri, const char *domain) {
        QTest::newRow(uri) << QString::fromUtf8(domain);
    };
    row("https://www.example.org/path?query#fragment", "example.org");
    row("https://bank.example@evil.example/bank.example", "evil.example");
    row("https://bank.example.account.login.evil.co.uk/", "evil.co.uk");
    row("https://example.org:8443/", "example.org");
    row("https://www.münchen.de/", "münchen.de");
    row("https://www.xn--mnchen-3ya.de/", "xn--mnchen-3ya.de");
    row("https://[2001:db8::1]:8080/", "[2001:db8::1]");
    row("https://evil.org/مثال/bank.example", "evil.org");
    row("https://مثال:bank.example@evil.org/", "evil.org");
    row("https://www.مثال.إختبار/bank.example", "مثال.إختبار");
    row("https://<b>bank.example</b>@evil.org/", "");
    row("https://user:&lt;b&gt;@evil.org/<b>x</b>", "evil.org");
    row("example.org", "example.org");
}

void TestNfcTagReadPermissionDialog::domainOfALinkStandsOut()
{
    QFETCH(QString, domain);
    for (const QString &description : {QString(), QStringLiteral("On the tag")}) {
        Shown shown(uriOf(QTest::currentDataTag(), description));
        QVERIFY(shown.ready);
        const MLabel *link = shown.labels().constLast();
        QVERIFY(link->text().endsWith(QString::fromUtf8(QTest::currentDataTag())));
        QCOMPARE(link->emphasizedText(), domain);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown.labels().constLast())->text(QAccessible::Name),
                 link->text());
    }
}

void TestNfcTagReadPermissionDialog::nothingElseStandsOut_data()
{
    QTest::addColumn<Make>("make");
    const QString described = QStringLiteral("On the tag");
    QTest::newRow("number") << uriOf("tel:+358501234567", described);
    QTest::newRow("message") << uriOf("sms:+123?body=https://example.org", described);
    QTest::newRow("text") << textOf(QStringLiteral("https://example.org"));
    QTest::newRow("address") << uriOf("mailto:me@example.com", described);
    QTest::newRow("no host") << uriOf("https:///example.org", described);
    QTest::newRow("another scheme") << uriOf("httpx://example.org", described);
    // A link in doubt does not look trustworthy in any of its places.
    QTest::newRow("disguised") << uriOf("https://bank.example\\@evil.org/", described);
    QTest::newRow("steered") << uriOf("https://evil.org/\u202egro.knab", described);
}

void TestNfcTagReadPermissionDialog::nothingElseStandsOut()
{
    QFETCH(Make, make);
    const Shown shown(make);
    QVERIFY(shown.ready);
    for (const MLabel *label : shown.labels())
        QCOMPARE(label->emphasizedText(), QString());
}

void TestNfcTagReadPermissionDialog::longHostIsShownWholeOnTheSmallestScreen_data()
{
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("domain");
    const QByteArray label(63, 'm');
    QTest::newRow("domain") << "https://" + label + ".org/path" << QString::fromLatin1(label + ".org");
    QTest::newRow("subdomains") << "https://" + (label + '.').repeated(3) + "evil.org/path"
                                << QStringLiteral("evil.org");
    QTest::newRow("user") << "https://" + QByteArray(2000, 'm') + "@evil.org/path"
                          << QStringLiteral("evil.org");
}

void TestNfcTagReadPermissionDialog::longHostIsShownWholeOnTheSmallestScreen()
{
    QFETCH(QByteArray, uri);
    QFETCH(QString, domain);
    Shown shown(uriOf(uri, QStringLiteral("On the tag")));
    QVERIFY(shown.ready);
    shown.window.resize(320, 480);
    QTRY_COMPARE(shown.dialog->size(), QSizeF(320, 480));
    QCoreApplication::processEvents();
    const MLabel *link = shown.labels().constLast();
    QCOMPARE(link->emphasizedText(), domain);
    QCOMPARE(link->drawnText(), QString::fromLatin1(uri));
    QVERIFY(link->size().width() < 320);
    const QSizeF whole = link->effectiveSizeHint(Qt::PreferredSize, QSizeF(link->size().width(), -1));
    QVERIFY(link->size().height() >= whole.height());
}

void TestNfcTagReadPermissionDialog::longUriCanBeScrolledToItsEnd_data()
{
    QTest::addColumn<int>("angle");
    QTest::newRow("portrait") << int(M::Angle0);
    QTest::newRow("landscape") << int(M::Angle90);
}

void TestNfcTagReadPermissionDialog::longUriCanBeScrolledToItsEnd()
{
    QFETCH(int, angle);
    const QByteArray uri = "http://example.com/" + QByteArray(65536, 'a') + "/end";
    Shown shown(uriOf(uri, QStringLiteral("On the tag")));
    QVERIFY(shown.ready);
    shown.window.sceneManager()->setOrientationAngle(M::OrientationAngle(angle));
    QCoreApplication::processEvents();
    const MLabel *address = shown.labels().at(2);
    QCOMPARE(address->text(), QString::fromUtf8(uri));

    // The visible part of the rectangle of a label inside of the part that scrolls.
    const auto seen = [&](const QGraphicsWidget *widget) {
        QRectF part = widget->mapRectToItem(shown.dialog, widget->rect());
        for (const QGraphicsItem *item = widget; item && item != shown.dialog; item = item->parentItem())
            if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                part &= item->mapRectToItem(shown.dialog, item->boundingRect());
        return part & shown.dialog->rect();
    };
    const auto bottom = [&](const QGraphicsWidget *widget) {
        return widget->mapRectToItem(shown.dialog, widget->rect()).bottom();
    };
    QVERIFY(!seen(shown.labels().first()).isEmpty());
    QVERIFY(bottom(address) > 10 * shown.dialog->size().height());

    qreal before = 0;
    do {
        before = bottom(address);
        shown.key(Qt::Key_PageDown);
    } while (bottom(address) < before);
    QCOMPARE(seen(address).bottom(), bottom(address));
    QVERIFY(seen(address).height() > 50);
    for (const MButton *button : shownWidgets<MButton>(shown.dialog))
        QCOMPARE(seen(button).size(), button->size());
}

void TestNfcTagReadPermissionDialog::longContentTakesTimeInProportion_data()
{
    QTest::addColumn<std::function<Make(int)>>("makeOf");
    const auto row = [](const char *name, const std::function<Make(int)> &makeOf) {
        QTest::newRow(name) << makeOf;
    };
    row(
        "web link",
        [](int length) {
            return uriOf("http://example.com/" + QByteArray(length, 'a'), QStringLiteral("x"));
        });
    row(
        "number", [](int length) { return uriOf("tel:" + QByteArray("tel:1").repeated(length / 5)); });
    row(
        "message", [](int length) { return uriOf("sms:1?body=" + QByteArray("%25 ").repeated(length / 4)); });
    row(
        "lines", [](int length) { return textOf(QString(length, u'\n')); });
    row(
        "words", [](int length) { return textOf(QStringLiteral("a ").repeated(length / 2)); });
    row("directions", [](int length) { return textOf(QStringLiteral("a\u202bא").repeated(length / 3)); });
}

void TestNfcTagReadPermissionDialog::longContentTakesTimeInProportion()
{
    using MakeOf = std::function<Make(int)>;
    QFETCH(MakeOf, makeOf);
    // In processor time of the fastest of a few runs, so that other programs do not count.
    const auto time = [&](int length) {
        std::clock_t fastest = std::numeric_limits<std::clock_t>::max();
        for (int run = 0; run < 3; ++run) {
            const std::clock_t start = std::clock();
            Shown shown(makeOf(length));
            shown.window.grab();
            fastest = qMin(fastest, std::clock() - start);
        }
        return fastest;
    };
    const std::clock_t quarter = time(16384);
    const std::clock_t whole = time(65536);
    // Four times as long takes four times as much; sixteen times would be a stall in the making.
    QVERIFY2(whole < 8 * quarter,
             qPrintable(QString::number(quarter) + QStringLiteral(" became ") + QString::number(whole)));
}

void TestNfcTagReadPermissionDialog::pressIsTheResult_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("directAction");
    QTest::newRow("view") << textOf(QStringLiteral("a")) << QStringLiteral("View") << int(M::YesButton)
                          << false;
    QTest::newRow("discard") << textOf(QStringLiteral("a")) << QStringLiteral("Discard") << int(M::NoButton)
                             << false;
    QTest::newRow("open") << choiceOf({QStringLiteral("a")}) << QStringLiteral("Open") << int(M::YesButton)
                          << false;
    QTest::newRow("call") << uriOf("tel:1") << QStringLiteral("Call") << int(M::YesButton) << true;
    QTest::newRow("view instead of calling") << uriOf("tel:1") << QStringLiteral("View") << 0 << false;
    QTest::newRow("discard a number")
        << uriOf("tel:1") << QStringLiteral("Discard") << int(M::NoButton) << true;
    QTest::newRow("send") << uriOf("sms:1") << QStringLiteral("Send") << int(M::YesButton) << true;
    QTest::newRow("view instead of sending") << uriOf("sms:1") << QStringLiteral("View") << 0 << false;
    QTest::newRow("discard a message")
        << uriOf("sms:1") << QStringLiteral("Discard") << int(M::NoButton) << true;
}

void TestNfcTagReadPermissionDialog::pressIsTheResult()
{
    QFETCH(Make, make);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(bool, directAction);
    const Shown shown(make);
    QVERIFY(shown.ready);
    bool directWhenFinished = !directAction;
    connect(shown.dialog, &MDialog::finished, this,
            [&] { directWhenFinished = shown.dialog->isDirectActionSelected(); });
    shown.press(button);
    QCOMPARE(shown.finished, once(result));
    QCOMPARE(directWhenFinished, directAction);
    QVERIFY(!shown.dialog->isVisible());
}

void TestNfcTagReadPermissionDialog::everyWayEndsInOneResult_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("application");
    const auto row = [](const QString &steps, int result, const QString &application) {
        QTest::newRow(qPrintable(steps)) << steps.split(QStringLiteral(", ")) << result << application;
    };
    row(QStringLiteral("Open"), M::YesButton, QStringLiteral("a"));
    row(QStringLiteral("Discard"), M::NoButton, QStringLiteral("a"));
    row(QStringLiteral("escape"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("close"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, ok"), M::OkButton, QStringLiteral("a"));
    row(QStringLiteral("change, pick A"), M::OkButton, QStringLiteral("a"));
    row(QStringLiteral("change, pick B"), M::OkButton, QStringLiteral("b"));
    row(QStringLiteral("change, mark B, pick C"), M::OkButton, QStringLiteral("c"));
    row(QStringLiteral("change, escape, change, pick C"), M::OkButton, QStringLiteral("c"));
    row(QStringLiteral("change, mark B, ok"), M::OkButton, QStringLiteral("b"));
    row(QStringLiteral("change, mark B, mark C, ok"), M::OkButton, QStringLiteral("c"));
    row(QStringLiteral("change, escape, Open"), M::YesButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, Discard"), M::NoButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, escape"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, close"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, mark B, escape, Open"), M::YesButton, QStringLiteral("a"));
    row(QStringLiteral("change, close"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, mark B, close"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, dismiss"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, mark B, dismiss"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, change, ok"), M::OkButton, QStringLiteral("a"));
    row(QStringLiteral("change, mark B, escape, change, ok"), M::OkButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, change, mark C, ok"), M::OkButton, QStringLiteral("c"));
    row(QStringLiteral("change, escape, change, escape, escape"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, change, mark C, escape, escape"), M::CancelButton,
        QStringLiteral("a"));
    row(QStringLiteral("change, escape, change, close"), M::CancelButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, change, escape, Discard"), M::NoButton, QStringLiteral("a"));
    row(QStringLiteral("change, escape, change, escape, change, mark B, ok"), M::OkButton,
        QStringLiteral("b"));
}

void TestNfcTagReadPermissionDialog::everyWayEndsInOneResult()
{
    QFETCH(QStringList, steps);
    QFETCH(int, result);
    QFETCH(QString, application);
    Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QVERIFY(shown.ready);
    QString applicationWhenFinished;
    connect(shown.dialog, &MDialog::finished, this,
            [&] { applicationWhenFinished = shown.dialog->selectedApplication(); });
    const QString last = steps.takeLast();
    for (const QString &step : std::as_const(steps)) {
        shown.step(step);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(step));
        QCOMPARE(shown.finished.size(), 0);
        QVERIFY(shown.dialog->isVisible());
        QCOMPARE(shown.selection() != nullptr,
                 step == QLatin1String("change") || step.startsWith(QLatin1String("mark ")));
    }
    shown.step(last);
    QCOMPARE(shown.finished, once(result));
    QCOMPARE(applicationWhenFinished, application);
    QCOMPARE(shown.dialog->selectedApplication(), application);
    QCOMPARE(shown.dialog->result(), result);
    QVERIFY(!shown.dialog->isVisible());
    QVERIFY(!shown.selection());
}

void TestNfcTagReadPermissionDialog::selectionAppearsAboveItsQuestion()
{
    const Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}));
    MWindow other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    shown.press(change.text);
    QVERIFY(shown.selection());
    QCOMPARE(shown.selection()->sceneManager(), shown.window.sceneManager());
    QVERIFY(shown.selection()->zValue() > shown.dialog->zValue());
    QCOMPARE(shown.finished.size(), 0);
}

void TestNfcTagReadPermissionDialog::selectionStartsAtTheCurrentApplication()
{
    const Shown shown(
        choiceOf({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QStringLiteral("c")));
    shown.press(change.text);
    QVERIFY(shown.selection());
    const auto rows = shownWidgets<MList>(shown.selection()).first()->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().row(), 2);
}

void TestNfcTagReadPermissionDialog::selectionWaitsAsLongAsItsQuestion()
{
    const Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}));
    shown.dialog->setInputDelay(700);
    shown.press(change.text);
    QVERIFY(shown.selection());
    QCOMPARE(shown.selection()->inputDelay(), 700);
}

void TestNfcTagReadPermissionDialog::selectionOfNothingKeepsTheApplication()
{
    expectMissing(QStringLiteral("missing"));
    const Shown shown(choiceOf({QStringLiteral("missing"), QStringLiteral("gone")}));
    for (const char *id : {"missing", "gone"}) {
        const QByteArray warning =
            "NfcApplicationSelectionDialog: No desktop file provided for '" + QByteArray(id) + "'";
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
    }
    shown.press(change.text);
    shown.press(shown.selection(), QStringLiteral("OK"));
    QCOMPARE(shown.finished, once(M::OkButton));
    QCOMPARE(shown.dialog->selectedApplication(), QStringLiteral("missing"));
}

void TestNfcTagReadPermissionDialog::answeredQuestionTakesItsSelectionAway()
{
    const Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}));
    shown.press(change.text);
    const QPointer<NfcApplicationSelectionDialog> selection = shown.selection();
    QVERIFY(selection);
    QSignalSpy selected(selection, &MDialog::finished);
    shown.dialog->reject();
    QCOMPARE(shown.finished, once(M::CancelButton));
    QCOMPARE(selected, once(M::CancelButton));
    QVERIFY(!shown.selection());
    QTRY_VERIFY(!selection);
    QCOMPARE(shown.finished.size(), 1);
}

void TestNfcTagReadPermissionDialog::deletedQuestionTakesItsSelectionAway()
{
    const Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}));
    shown.press(change.text);
    const QPointer<NfcApplicationSelectionDialog> selection = shown.selection();
    QVERIFY(selection);
    delete shown.dialog;
    QVERIFY(!shown.selection());
    QCOMPARE(shown.finished.size(), 0);
    QTRY_VERIFY(!selection);
}

void TestNfcTagReadPermissionDialog::questionMayBeDeletedWhenItFinishes_data()
{
    QTest::addColumn<QStringList>("steps");
    for (const char *steps : {"Open", "escape", "close", "change, ok", "change, pick B", "change, close"})
        QTest::newRow(steps) << QString::fromLatin1(steps).split(QStringLiteral(", "));
}

void TestNfcTagReadPermissionDialog::questionMayBeDeletedWhenItFinishes()
{
    QFETCH(QStringList, steps);
    Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}));
    connect(shown.dialog, &MDialog::finished, this, [&] { delete shown.dialog; });
    for (const QString &step : std::as_const(steps))
        shown.step(step);
    QVERIFY(!shown.dialog);
    QCOMPARE(shown.finished.size(), 1);
    QTRY_VERIFY(!shown.selection());
}

void TestNfcTagReadPermissionDialog::resultOfAnotherSenderIsLogged()
{
    const Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}));
    MDialog stranger(M::OkButton);
    auto *companion = shown.dialog->findChild<NfcTagReadPermissionDialogPrivate *>();
    NfcTagReadPermissionDialogPrivate own(shown.dialog);
    QVERIFY(!companion);
    connect(&stranger, &MDialog::finished, &own,
            &NfcTagReadPermissionDialogPrivate::applicationSelectionFinished);
    QTest::ignoreMessage(QtWarningMsg,
                         "NfcTagReadPermissionDialog: Unable cast to NfcApplicationSelectionDialog");
    stranger.done(M::OkButton);
    QCOMPARE(shown.finished.size(), 0);
    QCOMPARE(shown.dialog->selectedApplication(), QStringLiteral("a"));
}

void TestNfcTagReadPermissionDialog::choosingClosesTheQuestion()
{
    const Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("b")));
    shown.dialog->applicationSelected();
    QCOMPARE(shown.finished, once(M::OkButton));
    QCOMPARE(shown.dialog->selectedApplication(), QStringLiteral("b"));
    QVERIFY(!shown.dialog->isVisible());
    shown.dialog->applicationSelected();
    QCOMPARE(shown.finished.size(), 1);
}

// A client's own dialog, which sees the lists that the other builders come to.
class Listening : public NfcTagReadPermissionDialog
{
public:
    Listening() : NfcTagReadPermissionDialog(QStringLiteral("text")) {}
    using NfcTagReadPermissionDialog::createContent;

    QList<QStringList> lists;

protected:
    void createContent(const QStringList &applications) override { lists.append(applications); }
};

void TestNfcTagReadPermissionDialog::contentOfOtherKindsIsOfferedToItsApplication()
{
    Listening dialog;
    const URINDEFRecord mail = record("mailto:me@example.com");
    const URINDEFRecord nobodys = record("nobody:1");
    dialog.createContent(&mail, QStringLiteral("On the tag"));
    dialog.createContent(&nobodys, QStringLiteral("On the tag"));
    dialog.createContent(QStringLiteral("example.com:thing"), QStringLiteral("Hello"));
    dialog.createContent(QStringLiteral("example.com:thing"), QStringLiteral("%PDF-1.5"));
    dialog.createContent(QStringLiteral("image/jpeg"), QFileInfo(QStringLiteral("/nowhere/picture")));
    dialog.createContent(QStringLiteral("application/x-nobodys"),
                         QFileInfo(QStringLiteral("/nowhere/picture")));
    QCOMPARE(dialog.lists, QList<QStringList>({{QStringLiteral("mailer")},
                                               {QString()},
                                               {QStringLiteral("editor")},
                                               {QString()},
                                               {QStringLiteral("org.example.Viewer")},
                                               {QString()}}));
}

// A client's own dialog that fills itself again.
class Refilled : public NfcTagReadPermissionDialog
{
public:
    Refilled() : NfcTagReadPermissionDialog({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("b"))
    {
        createContent(QStringList{QStringLiteral("c"), QStringLiteral("b")});
        createContent(QStringList{QStringLiteral("c"), QStringLiteral("a")});
    }
};

void TestNfcTagReadPermissionDialog::changeButtonIsAddedOnce()
{
    const Shown shown([] { return new Refilled; });
    QCOMPARE(shown.dialog->selectedApplication(), QStringLiteral("c"));
    Content expected = offer(QStringLiteral("c"), QStringLiteral("C"));
    QCOMPARE(shown.lines(), expected.lines);
    QCOMPARE(shown.buttons(), expected.buttons + QList<Button>{change});
}

void TestNfcTagReadPermissionDialog::changeButtonShowsOneVariant()
{
    Shown shown(choiceOf({QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(shown.ready);
    const auto picture = [&shown] { return shown.window.grab().toImage(); };
    const QImage whole = picture();
    MButtonModel *button = shown.dialog->buttons().last();
    button->setText(button->text().section(M::lengthVariantSeparator, 0, 0));
    QCoreApplication::processEvents();
    QCOMPARE(picture(), whole);
}

QTEST_MAIN(TestNfcTagReadPermissionDialog)
#include "tst_nfctagreadpermissiondialog.moc"
