// The fonts shipped in the art bundle (art/fonts/*.ttf) made available to the text and picture
// renderers of this process, ahead of the system's own: every text is set in the font the art
// names, the same file the browser build uses, whatever the machine has installed.
//
//   rt::addArtFonts(art.directory());    // once per bundle; later calls for it do nothing
#pragma once

#include <string>

namespace rt {

/// Adds every .ttf and .otf file of `artDirectory`/fonts; a missing folder adds nothing.
void addArtFonts(const std::string& artDirectory);

}  // namespace rt
