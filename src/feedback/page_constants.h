// Names and values of the feedback page that the program and its tests share. The page
// itself is a static file (resources/feedback/comentarios.html); a test keeps the two
// values below and the page in agreement.
#pragma once

namespace quillon {

// The name the page is registered under, and the path Qt's resource system gives it.
inline constexpr const char* kPageResourceName = "comentarios";
inline constexpr const char* kPageResourcePath = ":/comentarios";

// The scratch folder inside the profile folder and the page file written into it.
inline constexpr const char* kScratchFolderName = "temp";
inline constexpr const char* kPageFileName = "comentarios.html";

// The web app that relays the form's fields by e-mail. The deployment id in it is the
// maker's own and is put in when the relay is deployed.
inline constexpr const char* kRelayEndpoint =
    "https://script.google.com/macros/s/REPLACE-WITH-DEPLOYMENT-ID/exec";

// The example address shown in the empty e-mail field.
inline constexpr const char* kEmailPlaceholder = "tu.nombre@brastel.example";

}  // namespace quillon
