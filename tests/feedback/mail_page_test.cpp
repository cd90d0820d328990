// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The page of a build with no relay (the placeholder address): it posts nowhere and thanks
// nobody; its button has the user's mail program write to the About dialog's contact
// address, and the page says so. The browser test drives it (mail_page_test.mjs).
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "core/about_texts.h"
#include "feedback/page_constants.h"
#include "html_tokens.h"
#include "resources/feedback/page_values.h"

namespace quillon {
namespace {

std::string ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string EmbeddedPage() { return ReadAll(QString::fromLatin1(kPageResourcePath)); }

TEST(MailFeedbackPage, IsRegisteredAsTheSourceFileByteForByte) {
    const std::string page = EmbeddedPage();
    ASSERT_FALSE(page.empty()) << "no resource " << kPageResourcePath;
    EXPECT_EQ(page, ReadAll(QStringLiteral(QUILLON_FEEDBACK_PAGE_SOURCE)));
}

TEST(MailFeedbackPage, WritesToTheAboutDialogsContactAddress) {
    EXPECT_STREQ(kFeedbackMode, "mail");
    EXPECT_STREQ(kContactAddress, about::kContactEmail);
    const std::vector<std::string> outline = test::Outline(test::Tokenize(EmbeddedPage()));
    const std::string form = std::string("<form action=\"mailto:") + kContactAddress +
                             "\" class=\"pure-form pure-form-stacked\" enctype=\"text/plain\" "
                             "id=\"gform\" method=\"POST\">";
    EXPECT_EQ(std::count(outline.begin(), outline.end(), form), 1) << form;
    const std::string page = EmbeddedPage();
    EXPECT_NE(page.find(std::string("link.href = 'mailto:") + kContactAddress + "?subject='"),
              std::string::npos);
    EXPECT_NE(page.find("'\\r\\n\\r\\nResponder a: ' + form.elements.email.value"),
              std::string::npos);
}

// What the page tells the user, and what it no longer pretends: no relay's address, no
// submission script that would post to it, no thanks for a message not sent.
TEST(MailFeedbackPage, SaysWhatTheButtonDoesAndPretendsNothing) {
    const std::string page = EmbeddedPage();
    const std::size_t note = page.find("<p id=\"mail_note\">");
    ASSERT_NE(note, std::string::npos);
    const std::string text = page.substr(note, page.find("</p>", note) - note);
    for (const std::string& words :
         {std::string("se abre\n      su programa de correo con el mensaje y su direcci\xC3\xB3n"),
          std::string("<b>") + kContactAddress + "</b>"})
        EXPECT_NE(text.find(words), std::string::npos) << words << " in " << text;
    for (const char* absent : {"script.google.com", "form-submission-handler.js",
                               "thankyou_message", "Gracias", "<!-- mail-", "<!-- relay-"})
        EXPECT_EQ(page.find(absent), std::string::npos) << absent;
    // The same look: the three style sheets stay.
    EXPECT_NE(page.find("purecss@0.6.0/build/pure-min.css"), std::string::npos);
    EXPECT_NE(page.find("font-awesome@4.4.0"), std::string::npos);
    EXPECT_NE(page.find("/style.css"), std::string::npos);
}

}  // namespace
}  // namespace quillon
