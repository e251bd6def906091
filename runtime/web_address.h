// Which addresses a Browser opens: http and https ones only, by one check that every device's browser
// applies (the desktop's, the page's, the recording one of headless runs), so that all of them refuse
// the same addresses.
//
//   rt::webAddress("https://example.org/walkthrough");   // true
//   rt::webAddress("file:///etc/passwd");                // false
#pragma once

#include <string>

namespace rt {

/// True for an http:// or https:// address with a host and no spaces or control characters.
bool webAddress(const std::string& url);

}  // namespace rt
