// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded page as the program carries it: its bytes, its outline and its safety.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <string>
#include <vector>

#include "feedback/page_constants.h"
#include "html_tokens.h"
#include "resources/feedback/page_values.h"

namespace quillon {
namespace {

using test::Token;

// A path that cannot be opened gives an empty string, just as an empty file does, so tests that
// could pass on an empty page first assert that it holds something. The file is opened without
// text mode, so no line ending is converted and the bytes compared are the bytes stored.
std::string ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string EmbeddedPage() { return ReadAll(QString::fromLatin1(kPageResourcePath)); }

// The external files the page loads, pinned, with their SHA-384 digests.
struct External {
    // Element name to match against the token; "script" means the address stands in src, any other
    // name that it stands in href.
    const char* tag;
    // Pinned to a package version or a full commit hash, so the content behind it is not expected
    // to change.
    const char* address;
    // Subresource Integrity value: a browser refuses a file whose digest differs, so address and
    // digest have to be changed together.
    const char* integrity;
};
// The order is that of the page. The outline test takes entries 0 to 2 as stylesheets and entry 3
// as the script, and the reference test compares index by index, so a new or moved entry touches
// both.
constexpr External kExternals[] = {
    {"link", "https://cdn.jsdelivr.net/npm/purecss@0.6.0/build/pure-min.css",
     "sha384-BbLThY29e2Lxd5NKnh13AC4VBSkumR3Te+ndRZgLMp0tTIuxMSKoa7dO+xhCG52l"},
    {"link", "https://cdn.jsdelivr.net/npm/font-awesome@4.4.0/css/font-awesome.min.css",
     "sha384-MI32KR77SgI9QAPUs+6R7leEOwtop70UsjEtFEezfKnMjXWx15NENsZpfDgq8m8S"},
    {"link",
     "https://cdn.jsdelivr.net/gh/dwyl/learn-to-send-email-via-google-script-html-no-server@"
     "adfa1f22d31b7d41786453207eb8b145f56578d1/style.css",
     "sha384-Eo/Y4SZoS/MgwXnOIFCeFQlR4BT/jL6OXOZXnFwkS2VqOZvv5saWRNaTADFctFkq"},
    {"script",
     "https://cdn.jsdelivr.net/gh/dwyl/learn-to-send-email-via-google-script-html-no-server@"
     "adfa1f22d31b7d41786453207eb8b145f56578d1/form-submission-handler.js",
     "sha384-jdIkZpT7BiWsA+50aqV5OhLmT7+9qPO7UBEOmrrANRr/4YVzIYZf3ygltSfoQgeb"},
};

// The attributes stand in alphabetical order, as in the other entries of the expected outline; the
// text must equal the rendered token exactly.
std::string Stylesheet(const External& e) {
    return std::string("<link crossorigin=\"anonymous\" href=\"") + e.address + "\" integrity=\"" +
           e.integrity + "\" rel=\"stylesheet\">";
}

TEST(FeedbackPage, IsRegisteredAsTheSourceFileByteForByte) {
    const std::string page = EmbeddedPage();
    // Without this stop, a missing resource and an unreadable source file would both read as empty
    // and compare equal.
    ASSERT_FALSE(page.empty()) << "no resource " << kPageResourcePath;
    EXPECT_EQ(page, ReadAll(QStringLiteral(QUILLON_FEEDBACK_PAGE_SOURCE)));
}

TEST(FeedbackPage, IsUtf8WithLineFeedsAndNoByteOrderMark) {
    const std::string page = EmbeddedPage();
    ASSERT_FALSE(page.empty());
    // Looks at the first three bytes only; a nonzero result means they are not the UTF-8 byte
    // order mark.
    EXPECT_NE(page.compare(0, 3, "\xEF\xBB\xBF"), 0);
    // One carriage return is enough to fail, so a page saved with CRLF line endings is caught
    // here.
    EXPECT_EQ(page.find('\r'), std::string::npos);
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding happens in this conversion to QString, so hasError() has an answer only after
    // it.
    const QString text = decoder(QByteArray::fromStdString(page));
    EXPECT_FALSE(decoder.hasError());
    // Ties the encoding to real text: saved as Latin-1, the accented letter would be the lone byte
    // E1, which is not valid UTF-8 before a "c".
    EXPECT_TRUE(text.contains(QStringLiteral("Cont\u00e1cto!")));
}

// Every element, attribute and text of the page in document order, comments aside.
TEST(FeedbackPage, HoldsTheContactFormInOrder) {
    // Tags stand bare and texts carry their own quotes, which keeps the two apart. Spaces at the
    // edge of a text count, as in "\" saber de usted!\"", and the button's text starts with a
    // no-break space. Elements such as meta, link, input and br have no closing entry.
    const std::vector<std::string> expected = {
        "<!DOCTYPE html>",
        "<html lang=\"en\">",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<meta content=\"width=device-width, initial-scale=1.0\" name=\"viewport\">",
        "<meta content=\"contact form example\" name=\"description\">",
        "<title>",
        "\"Contact Form Example\"",
        "</title>",
        "</head>",
        "<body>",
        "<h2 class=\"content-head is-center\">",
        "<b>",
        "<big>",
        "\"Brastel\"",
        "</big>",
        "</b>",
        "\" Cont\u00e1cto!\"",
        "</h2>",
        "<aside>",
        "<p>",
        "\"\u00a1Nos \"",
        "<em>",
        "\"encantar\u00eda\"",
        "</em>",
        "\" saber de usted!\"",
        "</p>",
        "<p>",
        "\"Por favor, utilice el \"",
        "<b>",
        "<em>",
        "\"formulario de contacto\"",
        "</em>",
        "</b>",
        "\" para enviarnos un mensaje.\"",
        "</p>",
        "</aside>",
        Stylesheet(kExternals[0]),
        Stylesheet(kExternals[1]),
        Stylesheet(kExternals[2]),
        std::string("<form action=\"") + kRelayEndpoint +
            "\" class=\"pure-form pure-form-stacked\" id=\"gform\" method=\"POST\">",
        "<fieldset class=\"pure-group\">",
        "<label for=\"message\">",
        "\"Mensaje: \"",
        "</label>",
        "<textarea id=\"message\" name=\"message\" placeholder=\"Cu\u00e9ntanos lo que "
        "piensas ...\" rows=\"10\">",
        "</textarea>",
        "</fieldset>",
        "<fieldset class=\"pure-group\">",
        "<label for=\"email\">",
        "\"Tu correo electr\u00f3nico:\"",
        "</label>",
        std::string("<input id=\"email\" name=\"email\" placeholder=\"") + kEmailPlaceholder +
            "\" required=\"\" type=\"email\" value=\"\">",
        "<span id=\"email-invalid\" style=\"display:none\">",
        "\"Must be a valid email address\"",
        "</span>",
        "</fieldset>",
        "<button class=\"button-success pure-button button-xlarge\">",
        "<i class=\"fa fa-paper-plane\">",
        "</i>",
        "\"\u00a0Enviar\"",
        "</button>",
        "<br>",
        "<br>",
        "<br>",
        "</form>",
        "<div id=\"thankyou_message\" style=\"display:none;\">",
        "<h2>",
        "<em>",
        "\"Gracias\"",
        "</em>",
        "\" por ponerse en contacto con nosotros!\"",
        "<br>",
        "\"\u00a1Le responderemos pronto!\"",
        "</h2>",
        "</div>",
        std::string("<script crossorigin=\"anonymous\" data-cfasync=\"false\" integrity=\"") +
            kExternals[3].integrity + "\" src=\"" + kExternals[3].address +
            "\" type=\"text/javascript\">",
        "</script>",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(test::Outline(test::Tokenize(EmbeddedPage())), expected);
}

TEST(FeedbackPage, LoadsEveryExternalFileAtItsPinnedAddressWithIntegrity) {
    std::vector<const Token*> references;
    // Kept in a named vector that is not changed afterwards, because references holds pointers
    // into it.
    const std::vector<Token> tokens = test::Tokenize(EmbeddedPage());
    for (const Token& t : tokens) {
        // Any start tag with href or src counts, whatever its name, so an added image or anchor
        // makes the count below fail. The form's action is not counted.
        if (t.kind == Token::Kind::Start && (t.Find("href") || t.Find("src"))) {
            references.push_back(&t);
        }
    }
    // Has to stop the test: with more references than entries, the loop would index past the end
    // of kExternals.
    ASSERT_EQ(references.size(), std::size(kExternals));
    for (std::size_t i = 0; i < references.size(); ++i) {
        const Token& t = *references[i];
        SCOPED_TRACE(t.Render());
        EXPECT_EQ(t.name, kExternals[i].tag);
        EXPECT_EQ(t.Value(t.name == "script" ? "src" : "href"), kExternals[i].address);
        EXPECT_EQ(t.Value("integrity"), kExternals[i].integrity);
        // A browser can check the digest of a file from another origin only if it is fetched with
        // CORS, which this attribute asks for.
        EXPECT_EQ(t.Value("crossorigin"), "anonymous");
    }
}

TEST(FeedbackPage, SubmitsOnlyTheMessageAndTheEmail) {
    const std::vector<Token> tokens = test::Tokenize(EmbeddedPage());
    std::vector<std::string> named;
    // A form submits only controls that have a name. The meta elements are left out because their
    // name labels page metadata, such as "viewport".
    for (const Token& t : tokens)
        if (t.Find("name") && t.name != "meta") named.push_back(t.Value("name"));
    EXPECT_EQ(named, (std::vector<std::string>{"message", "email"}));
}

// The relay endpoint and the e-mail placeholder appear once each in the page, as the values
// the program's constants hold.
TEST(FeedbackPage, AgreesWithTheProgramsConstants) {
    const std::string page = EmbeddedPage();
    // A page with a relay is the page it always was: no word about a mail program.
    EXPECT_STREQ(kFeedbackMode, "relay");
    // Searches the raw page, so it also finds these words inside comments, which the outline
    // leaves aside.
    for (const char* absent : {"mail_note", "mailto:", "<!-- mail-", "<!-- relay-"})
        EXPECT_EQ(page.find(absent), std::string::npos) << absent;
    // Attribute name and both quotes are part of the search, so a longer value that merely
    // contains the constant does not match.
    for (const std::string& value : {std::string("action=\"") + kRelayEndpoint + "\"",
                                     std::string("placeholder=\"") + kEmailPlaceholder + "\""}) {
        SCOPED_TRACE(value);
        const std::size_t at = page.find(value);
        // Has to stop here: npos + 1 wraps to 0, and the next search would start again from the
        // top of the page.
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(page.find(value, at + 1), std::string::npos);
    }
}

}  // namespace
}  // namespace quillon
