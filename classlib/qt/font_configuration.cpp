// The program's own font configuration. Fontconfig is given, before Qt
// starts, a configuration built here in memory: the rendering rules that
// Debian ships by default for outline faces, and no font of the system. Qt
// then registers the embedded faces into it, so that every text is drawn
// from them, bold included, whatever fonts the machine has; and fontconfig
// reads no configuration file and no font cache. The desktop's Xft settings
// reach Qt through the X resources, not through fontconfig, and still apply.
#include "classlib/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFontDatabase>

#include "classlib/forms.h"
#include "fonts.h"

namespace {

// Debian's conf.d defaults (10-hinting-slight, 10-yes-antialias,
// 11-lcdfilter-default, 90-synthetic); the others concern bitmap faces or
// families the program does not have.
constexpr char RenderingRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <rescan><int>0</int></rescan>
</fontconfig>
)";

void Register(std::span<const std::uint8_t> bytes) {
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (QFontDatabase::addApplicationFontFromData(data) < 0)
        Application->Report("the embedded font could not be loaded");
}

}  // namespace

namespace classlib_qt::fonts {

// Qt's font database destroys the current configuration when Qt ends, so
// each start makes its own; the reference taken here is handed to it.
void UseOwnConfiguration() {
    FcConfig* config = FcConfigCreate();
    const bool ready =
        config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(RenderingRules), FcTrue) &&
        FcConfigSetCurrent(config);
    if (config) FcConfigDestroy(config);
    if (!ready) Application->Report("the font configuration could not be made; the system's is used");
}

void RegisterEmbeddedFaces() {
    Register(::fonts::LiberationSans_Regular());
    Register(::fonts::LiberationSans_Bold());
}

}  // namespace classlib_qt::fonts
