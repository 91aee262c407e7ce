// SPDX-FileCopyrightText: 2026 The ConnUi NFC authors
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef CONNUI_TESTS_HOSTILEURIS_H
#define CONNUI_TESTS_HOSTILEURIS_H

#include <QtGlobal>

#include "core/link.h"

// Links on tags that are made to deceive, beside honest ones.

struct LinkRow
{
    const char *uri;
    const char *host;   // as it is shown
    const char *domain; // what somebody has registered
    Link::Suspicion suspicion;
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
    {"https://example.org", "example.org", "example.org", Link::None},
    {"https://www.example.org/a?b#c", "www.example.org", "example.org", Link::None},
    {"https://EXAMPLE.org/", "example.org", "example.org", Link::None},
    {"https://example.org:8443/", "example.org", "example.org", Link::None},
    {"https://example.org./", "example.org.", "example.org", Link::None},
    {"https://a.b.example.co.uk/", "a.b.example.co.uk", "example.co.uk", Link::None},
    {"https://me.github.io/", "me.github.io", "me.github.io", Link::None},
    {"https://co.uk/", "co.uk", "co.uk", Link::None},
    {"https://printer/", "printer", "printer", Link::None},
    {"https://192.168.0.1/", "192.168.0.1", "192.168.0.1", Link::None},
    {"https://[2001:db8::1]/", "2001:db8::1", "2001:db8::1", Link::None},
    {"https://münchen.de/", "münchen.de", "münchen.de", Link::None},
    {"https://xn--mnchen-3ya.de/", "münchen.de", "münchen.de", Link::None},
    {"https://пример.рф/", "пример.рф", "пример.рф", Link::None},
    {"https://例え.jp/", "例え.jp", "例え.jp", Link::None},
    {"https://مثال.إختبار/", "مثال.إختبار", "مثال.إختبار", Link::None},
    {"https://example.org/?next=https://bank.example/", "example.org", "example.org", Link::None},
    {"https://example.org/bank.example", "example.org", "example.org", Link::None},
    {"https://example.org/@bank.example", "example.org", "example.org", Link::None},
    {"https://example.org/#@bank.example", "example.org", "example.org", Link::None},
    {"https://example.org?@bank.example", "example.org", "example.org", Link::None},

    // The end of a host counts, not its beginning.
    {"https://bank.example.evil.org/", "bank.example.evil.org", "evil.org", Link::None},
    {"https://bank.example--login.evil.org/", "bank.example--login.evil.org", "evil.org", Link::None},
    {"https://www.bank.com.account.verify.session.0123456789.evil.co.uk/",
     "www.bank.com.account.verify.session.0123456789.evil.co.uk", "evil.co.uk", Link::None},
    {"https://bank-com.evil.org/", "bank-com.evil.org", "evil.org", Link::None},

    // A name where readers look for the host.
    {"https://bank.example@evil.org/", "evil.org", "evil.org", Link::UserInfo},
    {"https://bank.example:443@evil.org/", "evil.org", "evil.org", Link::UserInfo},
    {"https://bank.example%2F@evil.org/", "evil.org", "evil.org", Link::UserInfo},
    {"https://@evil.org/", "evil.org", "evil.org", Link::UserInfo},
    {"https://a@b@evil.org/", "", "", Link::NoHost},
    {"https://bank.example%40@evil.org/", "evil.org", "evil.org", Link::UserInfo},
    {"https://user:password@example.org/", "example.org", "example.org", Link::UserInfo},

    // Spelled so that programs disagree.
    {"https://bank.example\\@evil.org/", "evil.org", "evil.org", Link::Disguised},
    {"https://evil.org\\.bank.example/", "", "", Link::NoHost},
    {"https:\\\\evil.org/", "", "", Link::NoHost},
    {"https:/\\evil.org/", "", "", Link::NoHost},
    {"https://ev%69l.org/", "evil.org", "evil.org", Link::Disguised},
    {"https://ｅvil.org/", "evil.org", "evil.org", Link::Disguised},
    {"https://evil。org/", "evil.org", "evil.org", Link::Disguised},
    {"https://evil\u00ad.org/", "evil.org", "evil.org", Link::Disguised},
    {"https://example.org/a\u202eb", "example.org", "example.org", Link::Disguised},
    {"https://example.org/a\u200bb", "example.org", "example.org", Link::Disguised},
    {"https://example.org/\u2028x", "example.org", "example.org", Link::Disguised},
    {"https://example.org/a b", "example.org", "example.org", Link::Disguised},
    {"https://example.org/a\\b", "example.org", "example.org", Link::Disguised},
    {"https://example.org/\ufffd", "example.org", "example.org", Link::Disguised},
    {"https://0x7f.1/", "127.0.0.1", "127.0.0.1", Link::Disguised},
    {"https://2130706433/", "127.0.0.1", "127.0.0.1", Link::Disguised},
    {"https://127.1/", "127.0.0.1", "127.0.0.1", Link::Disguised},
    {"https://①②⑦.0.0.1/", "127.0.0.1", "127.0.0.1", Link::Disguised},

    // Letters that look like others.
    {"https://аррӏе.com/", "xn--80ak6aa92e.com", "xn--80ak6aa92e.com", Link::None},
    {"https://xn--80ak6aa92e.com/", "xn--80ak6aa92e.com", "xn--80ak6aa92e.com", Link::None},
    {"https://pаypal.com/", "xn--pypal-4ve.com", "xn--pypal-4ve.com", Link::None},
    {"https://gοοgle.com/", "xn--ggle-0nda.com", "xn--ggle-0nda.com", Link::None},
    {"https://сосо.com/", "xn--n1aahb.com", "xn--n1aahb.com", Link::None},
    {"https://ɡoogle.com/", "xn--oogle-qmc.com", "xn--oogle-qmc.com", Link::None},
    {"https://bank.example.аррӏе.com/", "bank.example.xn--80ak6aa92e.com", "xn--80ak6aa92e.com", Link::None},

    // Nobody.
    {"https://", "", "", Link::NoHost},
    {"https:///evil.org/", "", "", Link::NoHost},
    {"https:evil.org", "", "", Link::NoHost},
    {"https:/evil.org", "", "", Link::NoHost},
    {"https://a..b/", "", "", Link::NoHost},
    {"https://-a.example.org/", "", "", Link::NoHost},
    {"https://%00/", "", "", Link::NoHost},
    {"https://a b.example.org/", "", "", Link::NoHost},
    {"https://exa\tmple.org/", "", "", Link::NoHost},
    {"https://[::1/", "", "", Link::NoHost},
    {"https://:443/", "", "", Link::NoHost},
    {"https://?evil.org", "", "", Link::NoHost},
    {"https:", "", "", Link::NoHost},

    // More of each.
    {"https://bank.example%2eevil.org/", "bank.example.evil.org", "evil.org", Link::Disguised},
    {"https://www.bank.example\u2024evil.org/", "", "", Link::NoHost},
    {"https://bank.example\u2044login.evil.org/", "bank.xn--examplelogin-xk0g.evil.org", "evil.org",
     Link::None},
    {"https://bank.example\u2215login.evil.org/", "bank.xn--examplelogin-ni5g.evil.org", "evil.org",
     Link::None},
    {"https://bank.example\u29f8login.evil.org/", "bank.xn--examplelogin-kx6i.evil.org", "evil.org",
     Link::None},
    {"https://user@/", "", "", Link::NoHost},
    {"https://bank.example:password@[2001:db8::1]/", "2001:db8::1", "2001:db8::1", Link::UserInfo},
    {"https://[::ffff:127.0.0.1]/", "::ffff:127.0.0.1", "::ffff:127.0.0.1", Link::None},
    {"https://0177.0.0.1/", "127.0.0.1", "127.0.0.1", Link::Disguised},
    {"https://evil.org:99999/", "", "", Link::NoHost},
    {"https://\u202emoc.knab@evil.org/", "evil.org", "evil.org", Link::Disguised},
    {"https://xn--/", "", "", Link::NoHost},
    {"https://xn--a.org/", "xn--a.org", "xn--a.org", Link::None},
    {"https://bаnk.example/", "xn--bnk-6cd.example", "xn--bnk-6cd.example", Link::None},
    {"https://ℯvil.org/", "evil.org", "evil.org", Link::Disguised},
    {"https://evil.org\r\nHost: bank.example/", "", "", Link::NoHost},
    {"https://bank.example.xn--evil.org/", "bank.example.xn--evil.org", "xn--evil.org", Link::None},
    {"https://bank.example/..//@evil.org", "bank.example", "bank.example", Link::None},
    {"https://evil.org:443:80/", "", "", Link::NoHost},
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
    {"sms:", 0, true},
};

#endif
