; Morvane's Windows installer, in Turkish. It installs for the current user only, so a teacher
; without administrator rights (the rule on school PCs) can install and remove it.
; makensis -DSURUM=<version> -DYIGIN=<folder to install> -DKALDIRILACAKLAR=<its files, as Delete
;          and RMDir lines> -DLISANS=<LICENSE> -DCIKTI=<installer>
Unicode true
; Debian's makensis builds a 32-bit installer unless told otherwise; the program is 64-bit.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define AD "Morvane"
!define YAYINCI "Morvane"
!define KALDIRICI "Kaldir.exe"
!define KAYIT "Software\Microsoft\Windows\CurrentVersion\Uninstall\${AD}"

Name "${AD}"
OutFile "${CIKTI}"
; The per-user programs folder Windows itself uses.
InstallDir "$LOCALAPPDATA\Programs\${AD}"
BrandingText "${AD} ${SURUM}"
VIProductVersion "${SURUM}.0.0"
VIAddVersionKey /LANG=1055 "ProductName" "${AD}"
VIAddVersionKey /LANG=1055 "FileDescription" "${AD} kurulumu"
VIAddVersionKey /LANG=1055 "FileVersion" "${SURUM}"
VIAddVersionKey /LANG=1055 "ProductVersion" "${SURUM}"
VIAddVersionKey /LANG=1055 "CompanyName" "${YAYINCI}"
VIAddVersionKey /LANG=1055 "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!define MUI_ICON "${YIGIN}\morvane.ico"
!define MUI_UNICON "${YIGIN}\morvane.ico"
; Every text a page shows is set here: NSIS's stock Turkish strings tell the teacher to press
; "Kabul Ediyorum" on a button that reads "Katılıyorum" and lack ı and ş on the finish page.
; Buttons are named as they read.
!define MUI_WELCOMEPAGE_TITLE "${AD} kurulumuna hoş geldiniz"
!define MUI_WELCOMEPAGE_TEXT "Bu sihirbaz ${AD}'yi bilgisayarınıza kuracak. Program yalnızca sizin kullanıcınız için kurulur; yönetici yetkisi gerekmez.$\r$\n$\r$\nDevam etmek için $\"İleri$\" düğmesine basın."
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Lisans"
!define MUI_PAGE_HEADER_SUBTEXT "${AD}'yi kurmadan önce lütfen lisansını okuyun."
!define MUI_LICENSEPAGE_TEXT_TOP "Morvane özgür yazılımdır: GNU Genel Kamu Lisansı 3. sürüm ya da (seçiminize göre) daha sonraki bir sürümü (GPL-3.0-or-later) altında dağıtılır."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Lisansın koşullarını kabul ediyorsanız $\"Kabul Ediyorum$\" düğmesine basın. ${AD}'yi kurmak için lisansı kabul etmeniz gerekir."
!define MUI_LICENSEPAGE_BUTTON "&Kabul Ediyorum"
!insertmacro MUI_PAGE_LICENSE "${LISANS}"
!define MUI_PAGE_HEADER_TEXT "Kuruluyor"
!define MUI_PAGE_HEADER_SUBTEXT "${AD} kurulurken lütfen bekleyin."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Kurulum tamamlandı"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${AD} bilgisayarınıza kuruldu."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Kurulum yarıda kaldı"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${AD} kurulamadı."
!insertmacro MUI_PAGE_INSTFILES
; MUI2 forgets to undefine these two after the page, so the uninstaller's could not be set.
!undef MUI_INSTFILESPAGE_ABORTHEADER_TEXT
!undef MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT
!define MUI_FINISHPAGE_TITLE "${AD} kurulumu tamamlandı"
!define MUI_FINISHPAGE_TEXT "${AD} bilgisayarınıza kuruldu. Onu Başlat menüsündeki ya da masaüstündeki $\"${AD}$\" kısayoluyla açabilirsiniz.$\r$\n$\r$\nKurulumu bitirmek için $\"Bitir$\" düğmesine basın."
!define MUI_FINISHPAGE_RUN "$INSTDIR\morvane.exe"
!define MUI_FINISHPAGE_RUN_TEXT "${AD}'yi şimdi başlat"
!define MUI_FINISHPAGE_BUTTON "&Bitir"
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_TEXT "${AD}'yi kaldır"
!define MUI_PAGE_HEADER_SUBTEXT "${AD} bilgisayarınızdan kaldırılacak."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${AD} aşağıdaki klasörden kaldırılacak. Hazırladığınız çalışma kâğıtları ve kayıtlı ayarlarınız silinmez.$\r$\n$\r$\nKaldırmak için $\"Kaldır$\" düğmesine basın."
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Kaldırılacak klasör:"
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "Kaldırılıyor"
!define MUI_PAGE_HEADER_SUBTEXT "${AD} kaldırılırken lütfen bekleyin."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Kaldırma tamamlandı"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${AD} bilgisayarınızdan kaldırıldı."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Kaldırma yarıda kaldı"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${AD} tam olarak kaldırılamadı."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

; Shortcuts start the program in the profile folder: saat_sistemi.db is written in the folder
; the program starts in, and the program folder is no place for the teacher's data.
!macro KISAYOL yer
  SetOutPath "$PROFILE"
  CreateShortcut "${yer}\${AD}.lnk" "$INSTDIR\morvane.exe" "" "$INSTDIR\morvane.ico" 0
!macroend

Section
  ; Installing over an earlier copy: its own uninstaller removes exactly what it installed, so
  ; no file of the old version is left beside the new one. `_?=` keeps it in place and waits.
  IfFileExists "$INSTDIR\${KALDIRICI}" 0 +2
    ExecWait '"$INSTDIR\${KALDIRICI}" /S _?=$INSTDIR'
  SetOutPath "$INSTDIR"
  File /r "${YIGIN}\*.*"
  WriteUninstaller "$INSTDIR\${KALDIRICI}"

  !insertmacro KISAYOL "$SMPROGRAMS"
  !insertmacro KISAYOL "$DESKTOP"

  WriteRegStr HKCU "${KAYIT}" "DisplayName" "${AD}"
  WriteRegStr HKCU "${KAYIT}" "DisplayVersion" "${SURUM}"
  WriteRegStr HKCU "${KAYIT}" "Publisher" "${YAYINCI}"
  WriteRegStr HKCU "${KAYIT}" "DisplayIcon" "$INSTDIR\morvane.ico"
  WriteRegStr HKCU "${KAYIT}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KAYIT}" "UninstallString" '"$INSTDIR\${KALDIRICI}"'
  WriteRegStr HKCU "${KAYIT}" "QuietUninstallString" '"$INSTDIR\${KALDIRICI}" /S'
  WriteRegDWORD HKCU "${KAYIT}" "NoModify" 1
  WriteRegDWORD HKCU "${KAYIT}" "NoRepair" 1
SectionEnd

; The worksheets (Desktop\Çıktılar) are in the profile, and so is saat_sistemi.db when the program
; is started from its shortcuts. Started from its own folder (a double click in Explorer), it
; writes the database there: so only the files installed are removed, and the folder stays while
; anything else is in it.
Section "Uninstall"
  Delete "$SMPROGRAMS\${AD}.lnk"
  Delete "$DESKTOP\${AD}.lnk"
  DeleteRegKey HKCU "${KAYIT}"
  Delete "$INSTDIR\${KALDIRICI}"
  !include "${KALDIRILACAKLAR}"
  RMDir "$INSTDIR"
SectionEnd
