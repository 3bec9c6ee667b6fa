#!/usr/bin/env bash
# The Windows installer as a teacher meets it, under Wine in a throwaway prefix whose
# C:\windows\Fonts holds Liberation Sans as arial.ttf/arialbd.ttf (the Arial pair of every Windows
# PC): a silent install, twice (the second over the first, keeping a database in the program
# folder), its files, shortcuts and registration;
# the installed program started from its shortcut's command and folder and driven end to end
# (sheet and key, save and restore, two groups, elapsed time, the colour dialog); both faces
# embedded with the question in the regular one; then a silent uninstall that leaves the
# worksheets and the database.
# Runs on an X display (xvfb-run).
# Usage: wine_testi.sh <Morvane-<version>-Kurulum.exe> <end-to-end driver>
set -euo pipefail
kurulum=$1
driver=$2
kaynak=$(cd "$(dirname "$0")" && pwd)
is=$(mktemp -d)
bitir() {
  wineserver -k 2>/dev/null || true
  rm -rf "$is"
}
trap bitir EXIT

# Wine must touch nothing outside: its prefix and HOME are here, it opens no Linux program and
# writes no menu entries.
export HOME=$is/ev WINEPREFIX=$is/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winebrowser.exe=d"
mkdir -p "$HOME"
# A Windows PC has only its own fonts. Wine would add the Linux machine's through fontconfig,
# among them Noto Color Emoji, whose bitmap glyphs Wine cannot describe to GDI
# (GetOutlineTextMetrics fails) and whose use as the emoji fallback then crashes Qt 6.4's GDI
# font engine.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$is/fonts.conf"
export FONTCONFIG_FILE=$is/fonts.conf

hata() {
  echo "$*"
  exit 1
}
olmali() { [ -e "$1" ] || hata "missing: $1"; }
olmamali() { [ ! -e "$1" ] || hata "still there: $1"; }

# A stand-in PDF program that notes what it was asked to open, and a reader of shortcuts.
x86_64-w64-mingw32-gcc-posix -municode -O2 -static -o "$is/goruntuleyici.exe" "$kaynak/goruntuleyici.c"
x86_64-w64-mingw32-g++-posix -municode -O2 -static -o "$is/kisayol.exe" "$kaynak/kisayol.cpp" \
  -lole32 -luuid

wineboot -i >/dev/null 2>&1
wineserver -w
profil=$WINEPREFIX/drive_c/users/$(id -un)
program_evi="C:/users/$(id -un)"
# Wine links the desktop to the Linux home; on Windows it is a folder of the profile.
rm -f "$profil/Desktop"
mkdir -p "$profil/Desktop"
liberation=/usr/share/fonts/truetype/liberation2
cp "$liberation/LiberationSans-Regular.ttf" "$WINEPREFIX/drive_c/windows/Fonts/arial.ttf"
cp "$liberation/LiberationSans-Bold.ttf" "$WINEPREFIX/drive_c/windows/Fonts/arialbd.ttf"
# Installed as Windows installs Arial: registered under the family the files name themselves, so
# that programs find them as a system family (Qt's FreeType engine looks up a family's file there).
yazi_tipleri='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
wine reg add "$yazi_tipleri" /v 'Liberation Sans (TrueType)' /d arial.ttf /f >/dev/null
wine reg add "$yazi_tipleri" /v 'Liberation Sans Bold (TrueType)' /d arialbd.ttf /f >/dev/null
# Wine reads file types from the machine's classes before the user's.
wine reg add 'HKLM\Software\Classes\.pdf' /ve /d MorvaneTestPdf /f >/dev/null
wine reg add 'HKLM\Software\Classes\MorvaneTestPdf\shell\open\command' /ve /f \
  /d "\"$(winepath -w "$is/goruntuleyici.exe")\" \"%1\" \"$(winepath -w "$profil/acilanlar.txt")\"" >/dev/null

kur() {
  wine "$kurulum" /S
  wineserver -w
}
kur
klasor=$profil/AppData/Local/Programs/Morvane
for f in morvane.exe morvane.ico qt.conf Kaldir.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll plugins/platforms/qwindows.dll \
  plugins/styles/qwindowsvistastyle.dll translations/qtbase_tr.qm \
  share/morvane/LiberationSans-Regular.ttf share/morvane/LiberationSans-Bold.ttf \
  share/morvane/LiberationSans-copyright.txt; do
  olmali "$klasor/$f"
done
# Started from its own folder (a double click in Explorer) the program keeps its database there:
# a second install over the first, and the uninstall at the end, must leave it.
klasordeki_db=$klasor/saat_sistemi.db
echo "ayarlar" >"$klasordeki_db"
kur
olmali "$klasor/morvane.exe"
[ "$(cat "$klasordeki_db")" = ayarlar ] || hata "a second install lost $klasordeki_db"

kayit='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvane'
kayit_degeri() { wine reg query "$kayit" /v "$1" | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }
exe_w=$(winepath -w "$klasor/morvane.exe" | tr -d '\r')
[ "$(kayit_degeri DisplayName)" = Morvane ] || hata "DisplayName: $(kayit_degeri DisplayName)"
[ "$(kayit_degeri DisplayVersion)" = 1.0 ] || hata "DisplayVersion: $(kayit_degeri DisplayVersion)"
[ "$(kayit_degeri Publisher)" = Morvane ] || hata "Publisher: $(kayit_degeri Publisher)"
[ "$(kayit_degeri DisplayIcon)" = "${exe_w%.exe}.ico" ] || hata "DisplayIcon: $(kayit_degeri DisplayIcon)"
[ "$(kayit_degeri UninstallString)" = "\"${exe_w%morvane.exe}Kaldir.exe\"" ] ||
  hata "UninstallString: $(kayit_degeri UninstallString)"

kisayollar=("$profil/Desktop/Morvane.lnk"
  "$profil/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Morvane.lnk")
for k in "${kisayollar[@]}"; do
  olmali "$k"
  mapfile -t okunan < <(wine "$is/kisayol.exe" "$(winepath -w "$k")" | tr -d '\r')
  [ "${okunan[0]}" = "$exe_w" ] || hata "$k starts ${okunan[0]}"
  [ "${okunan[1]}" = "$(winepath -w "$profil" | tr -d '\r')" ] || hata "$k starts in ${okunan[1]}"
done

# Started as the shortcut starts it: its command, in its folder. Without the driver's
# QT_QPA_PLATFORM (xcb, for a Linux program), which the program would keep as the user's choice:
# a teacher's PC sets none.
cat >"$is/morvane" <<EOF
#!/bin/sh
cd "$(winepath -u "${okunan[1]}")" && exec env -u QT_QPA_PLATFORM wine "${okunan[0]}"
EOF
chmod +x "$is/morvane"
# Each case of the driver runs in a program of its own: under Wine, once sheets have been written,
# the tab walk by which the driver reaches the workbench's fields no longer gets to the colour
# buttons.
surucu() {
  MORVANE_PROGRAMI=$is/morvane MORVANE_EV=$profil MORVANE_PROGRAM_EVI=$program_evi \
    MORVANE_BEKLENEN_YAZI_TIPI=LiberationSans "$driver" "$1"
  wineserver -w
}
surucu teacherDesignsSavesRestoresAndPrints

ciktilar=$profil/Desktop/Çıktılar
kagit=$(find "$ciktilar" -regex '.*/Analog_Saat_[0-9]*\.pdf' | head -n1)
[ -n "$kagit" ] || hata "no worksheet in $ciktilar"
olmali "${kagit%.pdf}_Cevap_Anahtari.pdf"
# The sheets arrive visible (the files being written are hidden, and a move keeps attributes),
# and nothing hidden of the program's own stays beside them.
gizliler=$(cd "$ciktilar" && wine cmd /c attrib | tr -d '\r' | grep -aE '^[^:]*H[^:]*[A-Z]:' || true)
[ -z "$gizliler" ] || hata "hidden files in $ciktilar: $gizliler"
[ -n "$(cd "$ciktilar" && wine cmd /c attrib | tr -d '\r' | grep -aF '.pdf')" ] ||
  hata "attrib lists no sheet in $ciktilar"
[ "$(pdfinfo "$kagit" | sed -n 's/^Pages: *//p')" = 3 ] || hata "worksheet is not three pages"
metin=$(pdftotext "$kagit" - | tr -s ' \n' '  ')
for ifade in "Aşağıdaki analog saatlerin kaçı gösterdiğini altlarındaki dijital saatlere yazalım." \
  "KONU: ÇEYREK GEÇE" "DERS: MATEMATİK" "SINIF / NO: ......... / ........."; do
  grep -qF "$ifade" <<<"$metin" || hata "worksheet lacks \"$ifade\""
done
# Both faces embedded (the driver checks there are two, of Liberation Sans), and the question
# stem set in another face than the bold header and not marked bold. Windows names the embedded
# faces by weight, Linux by style, so they are told apart by what is set in them.
[ "$(pdffonts "$kagit" | sed -n '3,$p' | awk '$(NF-4) == "yes"' | wc -l)" = 2 ] ||
  hata "not two embedded fonts: $(pdffonts "$kagit")"
xml=$(pdftohtml -xml -i -stdout "$kagit")
yazi_yuzu() { # family of the first text starting with $1, and "kalın" where marked bold
  local satir kimlik
  satir=$(grep -m1 -E "\">(<b>)?$1" <<<"$xml")
  kimlik=$(sed 's/.* font="\([0-9]*\)".*/\1/' <<<"$satir")
  printf '%s%s' "$(grep -m1 "<fontspec id=\"$kimlik\"" <<<"$xml" | sed 's/.* family="\([^"]*\)".*/\1/')" \
    "$(grep -q '"><b>' <<<"$satir" && echo ' kalın')"
}
baslik=$(yazi_yuzu 'AD SOYAD:')
soru=$(yazi_yuzu 'Aşağıdaki analog')
[ -n "$baslik" ] && [ -n "$soru" ] && [ "$soru" != "$baslik" ] && [[ $soru != *kalın ]] ||
  hata "question set in \"$soru\", the bold header in \"$baslik\""

# A two-group sheet and the elapsed-time exercise, each with its key; the colour dialog in Turkish.
for durum in teacherPrintsTwoGroupsOfShowTheTime teacherPrintsElapsedTime \
  colourDialog_isTurkishOnAnEnglishSystem; do
  surucu "$durum"
done

wine "$klasor/Kaldir.exe" /S
wineserver -w
[ "$(find "$klasor" -mindepth 1)" = "$klasordeki_db" ] ||
  hata "program folder after uninstall: $(find "$klasor" -mindepth 1)"
[ "$(cat "$klasordeki_db")" = ayarlar ] || hata "the uninstall lost $klasordeki_db"
for k in "${kisayollar[@]}"; do olmamali "$k"; done
! wine reg query "$kayit" >/dev/null 2>&1 || hata "still registered: $kayit"
olmali "$profil/saat_sistemi.db"
[ "$(find "$ciktilar" -name '*.pdf' | wc -l)" = 8 ] || hata "worksheets lost: $(ls "$ciktilar")"
echo "Windows installer: installed, used and removed under Wine"
