; The setup of both programs for 64-bit Windows. makensis is given
;   -DVERSION=x.y.z      the project's version
;   -DFILES=install.nsh  the File lines of the installed folder
;   -DREMOVE=remove.nsh  the Delete and RMDir lines that undo them
;   -DSIZE_KB=n          the installed size, for the list of installed programs
;   -DOUTFILE=setup.exe
; The uninstaller removes what the setup installed and nothing else: the data folders
; (Documents\Vornak, Documents\Zelbrin) and every file in them stay.
; A 64-bit setup: it runs where the programs do, and writes the 64-bit registry and folders.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\fight-events"

Name "Vornak / Zelbrin ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Fight Events"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
BrandingText " "

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "Vornak / Zelbrin"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "Vornak / Zelbrin ${VERSION} セットアップ"
VIAddVersionKey /LANG=1041 "LegalCopyright" "MIT License"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Section
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Shortcuts for every user, each to its program's launcher.
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Vornak.lnk" "$INSTDIR\vornak-start.exe" "" "$INSTDIR\vornak.exe" 0
  CreateShortcut "$SMPROGRAMS\Zelbrin.lnk" "$INSTDIR\zelbrin-start.exe" "" "$INSTDIR\zelbrin.exe" 0

  WriteRegStr HKLM "${KEY}" "DisplayName" "Vornak / Zelbrin"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "Vornak and Zelbrin maintainers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\vornak.exe,0"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Vornak.lnk"
  Delete "$SMPROGRAMS\Zelbrin.lnk"
  !include "${REMOVE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
