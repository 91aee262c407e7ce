// SPDX-FileCopyrightText: 2026 The ConnUi NFC authors
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CONNUI_TESTS_HOSTILEURIS_H
#define CONNUI_TESTS_HOSTILEURIS_H

#include <QtGlobal>

#include <NfcLink>

// Links on tags that are made to deceive, beside honest ones.

struct LinkRow
{
    const char *uri;
    const char *host;   // as it is shown
    const char *domain; // what somebody has registered
    ConnUi::NfcLink::Suspicion suspicion;
};

struct NumberRow
{
    const char *uri;
    bool isPlain; // can be called
    bool isCode;
};

struct MessageRow
{
    const char *uri;
    qsizetype receivers;
    bool isWhole; // all of it is shown
};

constexpr LinkRow links[] = {
    // Honest ones.
    {"https://example.org", "example.org", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://www.example.org/a?b#c", "www.example.org", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://EXAMPLE.org/", "example.org", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://example.org:8443/", "example.org", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://example.org./", "example.org.", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://a.b.example.co.uk/", "a.b.example.co.uk", "example.co.uk", ConnUi::NfcLink::NotSuspicious},
    {"https://me.github.io/", "me.github.io", "me.github.io", ConnUi::NfcLink::NotSuspicious},
    {"https://co.uk/", "co.uk", "co.uk", ConnUi::NfcLink::NotSuspicious},
    {"https://printer/", "printer", "printer", ConnUi::NfcLink::NotSuspicious},
    {"https://192.168.0.1/", "192.168.0.1", "192.168.0.1", ConnUi::NfcLink::NotSuspicious},
    {"https://[2001:db8::1]/", "2001:db8::1", "2001:db8::1", ConnUi::NfcLink::NotSuspicious},
    {"https://münchen.de/", "münchen.de", "münchen.de", ConnUi::NfcLink::NotSuspicious},
    {"https://xn--mnchen-3ya.de/", "münchen.de", "münchen.de", ConnUi::NfcLink::NotSuspicious},
    {"https://пример.рф/", "пример.рф", "пример.рф", ConnUi::NfcLink::NotSuspicious},
    {"https://例え.jp/", "例え.jp", "例え.jp", ConnUi::NfcLink::NotSuspicious},
    {"https://مثال.إختبار/", "مثال.إختبار", "مثال.إختبار", ConnUi::NfcLink::NotSuspicious},
    {"https://example.org/?next=https://bank.example/", "example.org", "example.org",
     ConnUi::NfcLink::NotSuspicious},
    {"https://example.org/bank.example", "example.org", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://example.org/@bank.example", "example.org", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://example.org/#@bank.example", "example.org", "example.org", ConnUi::NfcLink::NotSuspicious},
    {"https://example.org?@bank.example", "example.org", "example.org", ConnUi::NfcLink::NotSuspicious},

    // The end of a host counts, not its beginning.
    {"https://bank.example.evil.org/", "bank.example.evil.org", "evil.org", ConnUi::NfcLink::NotSuspicious},
    {"https://bank.example--login.evil.org/", "bank.example--login.evil.org", "evil.org",
     ConnUi::NfcLink::NotSuspicious},
    {"https://www.bank.com.account.verify.session.0123456789.evil.co.uk/",
     "www.bank.com.account.verify.session.0123456789.evil.co.uk", "evil.co.uk",
     ConnUi::NfcLink::NotSuspicious},
    {"https://bank-com.evil.org/", "bank-com.evil.org", "evil.org", ConnUi::NfcLink::NotSuspicious},

    // A name where readers look for the host.
    {"https://bank.example@evil.org/", "evil.org", "evil.org", ConnUi::NfcLink::UserInfo},
    {"https://bank.example:443@evil.org/", "evil.org", "evil.org", ConnUi::NfcLink::UserInfo},
    {"https://bank.example%2F@evil.org/", "evil.org", "evil.org", ConnUi::NfcLink::UserInfo},
    {"https://@evil.org/", "evil.org", "evil.org", ConnUi::NfcLink::UserInfo},
    {"https://a@b@evil.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https://bank.example%40@evil.org/", "evil.org", "evil.org", ConnUi::NfcLink::UserInfo},
    {"https://user:password@example.org/", "example.org", "example.org", ConnUi::NfcLink::UserInfo},

    // Spelled so that programs disagree.
    {"https://bank.example\\@evil.org/", "evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://evil.org\\.bank.example/", "", "", ConnUi::NfcLink::NoHost},
    {"https:\\\\evil.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https:/\\evil.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https://ev%69l.org/", "evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://ｅvil.org/", "evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://evil。org/", "evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://evil\u00ad.org/", "evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://example.org/a\u202eb", "example.org", "example.org", ConnUi::NfcLink::Disguised},
    {"https://example.org/a\u200bb", "example.org", "example.org", ConnUi::NfcLink::Disguised},
    {"https://example.org/\u2028x", "example.org", "example.org", ConnUi::NfcLink::Disguised},
    {"https://example.org/a b", "example.org", "example.org", ConnUi::NfcLink::Disguised},
    {"https://example.org/a\\b", "example.org", "example.org", ConnUi::NfcLink::Disguised},
    {"https://example.org/\ufffd", "example.org", "example.org", ConnUi::NfcLink::Disguised},
    {"https://0x7f.1/", "127.0.0.1", "127.0.0.1", ConnUi::NfcLink::Disguised},
    {"https://2130706433/", "127.0.0.1", "127.0.0.1", ConnUi::NfcLink::Disguised},
    {"https://127.1/", "127.0.0.1", "127.0.0.1", ConnUi::NfcLink::Disguised},
    {"https://①②⑦.0.0.1/", "127.0.0.1", "127.0.0.1", ConnUi::NfcLink::Disguised},

    // Letters that look like others.
    {"https://аррӏе.com/", "xn--80ak6aa92e.com", "xn--80ak6aa92e.com", ConnUi::NfcLink::NotSuspicious},
    {"https://xn--80ak6aa92e.com/", "xn--80ak6aa92e.com", "xn--80ak6aa92e.com",
     ConnUi::NfcLink::NotSuspicious},
    {"https://pаypal.com/", "xn--pypal-4ve.com", "xn--pypal-4ve.com", ConnUi::NfcLink::NotSuspicious},
    {"https://gοοgle.com/", "xn--ggle-0nda.com", "xn--ggle-0nda.com", ConnUi::NfcLink::NotSuspicious},
    {"https://сосо.com/", "xn--n1aahb.com", "xn--n1aahb.com", ConnUi::NfcLink::NotSuspicious},
    {"https://ɡoogle.com/", "xn--oogle-qmc.com", "xn--oogle-qmc.com", ConnUi::NfcLink::NotSuspicious},
    {"https://bank.example.аррӏе.com/", "bank.example.xn--80ak6aa92e.com", "xn--80ak6aa92e.com",
     ConnUi::NfcLink::NotSuspicious},

    // Nobody.
    {"https://", "", "", ConnUi::NfcLink::NoHost},
    {"https:///evil.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https:evil.org", "", "", ConnUi::NfcLink::NoHost},
    {"https:/evil.org", "", "", ConnUi::NfcLink::NoHost},
    {"https://a..b/", "", "", ConnUi::NfcLink::NoHost},
    {"https://-a.example.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https://%00/", "", "", ConnUi::NfcLink::NoHost},
    {"https://a b.example.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https://exa\tmple.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https://[::1/", "", "", ConnUi::NfcLink::NoHost},
    {"https://:443/", "", "", ConnUi::NfcLink::NoHost},
    {"https://?evil.org", "", "", ConnUi::NfcLink::NoHost},
    {"https:", "", "", ConnUi::NfcLink::NoHost},

    // More of each.
    {"https://bank.example%2eevil.org/", "bank.example.evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://www.bank.example\u2024evil.org/", "", "", ConnUi::NfcLink::NoHost},
    {"https://bank.example\u2044login.evil.org/", "bank.xn--examplelogin-xk0g.evil.org", "evil.org",
     ConnUi::NfcLink::NotSuspicious},
    {"https://bank.example\u2215login.evil.org/", "bank.xn--examplelogin-ni5g.evil.org", "evil.org",
     ConnUi::NfcLink::NotSuspicious},
    {"https://bank.example\u29f8login.evil.org/", "bank.xn--examplelogin-kx6i.evil.org", "evil.org",
     ConnUi::NfcLink::NotSuspicious},
    {"https://user@/", "", "", ConnUi::NfcLink::NoHost},
    {"https://bank.example:password@[2001:db8::1]/", "2001:db8::1", "2001:db8::1", ConnUi::NfcLink::UserInfo},
    {"https://[::ffff:127.0.0.1]/", "::ffff:127.0.0.1", "::ffff:127.0.0.1", ConnUi::NfcLink::NotSuspicious},
    {"https://0177.0.0.1/", "127.0.0.1", "127.0.0.1", ConnUi::NfcLink::Disguised},
    {"https://evil.org:99999/", "", "", ConnUi::NfcLink::NoHost},
    {"https://\u202emoc.knab@evil.org/", "evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://xn--/", "", "", ConnUi::NfcLink::NoHost},
    {"https://xn--a.org/", "xn--a.org", "xn--a.org", ConnUi::NfcLink::NotSuspicious},
    {"https://bаnk.example/", "xn--bnk-6cd.example", "xn--bnk-6cd.example", ConnUi::NfcLink::NotSuspicious},
    {"https://ℯvil.org/", "evil.org", "evil.org", ConnUi::NfcLink::Disguised},
    {"https://evil.org\r\nHost: bank.example/", "", "", ConnUi::NfcLink::NoHost},
    {"https://bank.example.xn--evil.org/", "bank.example.xn--evil.org", "xn--evil.org",
     ConnUi::NfcLink::NotSuspicious},
    {"https://bank.example/..//@evil.org", "bank.example", "bank.example", ConnUi::NfcLink::NotSuspicious},
    {"https://evil.org:443:80/", "", "", ConnUi::NfcLink::NoHost},
};

constexpr NumberRow numbers[] = {
    {"tel:112", true, false},
    {"tel:+15550100", true, false},
    {"tel:+1 (555) 01-00", true, false},
    {"tel:+1.555.0100", true, false},
    {"tel:+1%20555%200100", true, false},
    {"tel:5550100;ext=12", true, false},
    {"tel:5550100;phone-context=+1", true, false},
    {"callto:5550100", true, false},
    {"tel:*100#", false, true},
    {"tel:*2767*3855#", false, true},
    {"tel:%2A100%23", false, true},
    {"tel:%2a2767%2a3855%23", false, true},
    {"tel:＊100＃", false, true},
    {"tel:112#", false, true},
    {"tel:112;ext=*100#", false, true},
    {"tel:##002#", false, true},
    {"tel:", false, false},
    {"tel:+", false, false},
    {"tel:555,,100", false, false},
    {"tel:555w100", false, false},
    {"tel:555p100", false, false},
    {"tel:bank", false, false},
    {"tel:555%00100", false, false},
    {"tel:+123tel:4", false, false},
    {"tel:555\n100", false, false},
    {"tel:555\u202e100", false, false},
};

constexpr MessageRow messages[] = {
    {"sms:112", 1, true},
    {"sms:112?body=Hi%20there", 1, true},
    {"sms:+15550100,+15550101?body=Hi", 2, true},
    {"sms:1,2,3", 3, true},
    {"sms:1%2C2", 2, true},
    {"sms:1;2", 2, true},
    {"sms:1;phone-context=+1?body=Hi", 1, true},
    {"sms:1?body=Hi%26more", 1, false},
    {"sms:1?body=Hi%3Dmore", 1, false},
    {"sms:1?body=Hi%23more", 1, false},
    {"sms:1?body=Hi&body=more", 1, false},
    {"sms:1?body=Hi&subject=more", 1, false},
    {"sms:1?body=Hi#more", 1, false},
    {"sms:1;x=%23?body=Hi", 1, false},
    {"sms:1%23?body=Hi", 1, false},
    {"sms:1%3Fbody%3DHi%26x?body=more", 0, false},
    {"sms://1?body=Hi", 1, false},
    {"sms:", 0, true},
};

#endif
