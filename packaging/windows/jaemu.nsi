; The setup program of the Windows build (NSIS 3, 64-bit, Unicode), made
; by scripts/windows-package:
;   makensis -INPUTCHARSET UTF8 -DSTAGE=DIR -DOUTFILE=FILE -DVERSION=X.Y.Z jaemu.nsi
; STAGE is the installed tree: bin\ (the programs, the module, the DLLs,
; and Qt's plugins, translations and the fonts below it) and share\doc\jaemu.
; It installs for every user of the machine (Program Files, the common
; Start menu) and so asks for administrator rights.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "재무제표 ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\jaemu"
InstallDirRegKey HKLM "Software\jaemu" "InstallDir"
RequestExecutionLevel admin

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "English"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\jaemu"
!define MENU_FOLDER "$SMPROGRAMS\재무제표"

; The 64-bit registry, where a 64-bit program's keys belong.
Function .onInit
  SetRegView 64
FunctionEnd
Function un.onInit
  SetRegView 64
FunctionEnd

Section "jaemu"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\손익 계산서.lnk" "$INSTDIR\bin\incstmt.exe"
  CreateShortcut "${MENU_FOLDER}\대차 대조표.lnk" "$INSTDIR\bin\balstmt.exe"
  CreateShortcut "${MENU_FOLDER}\제조 원가 명세서.lnk" "$INSTDIR\bin\mfgstmt.exe"
  CreateShortcut "${MENU_FOLDER}\합계 잔액 시산표.lnk" "$INSTDIR\bin\trialbal.exe"
  CreateShortcut "${MENU_FOLDER}\제거.lnk" "$INSTDIR\uninstall.exe"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\jaemu" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "재무제표 (jaemu)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the setup put there: a file the user saved into the install
; folder keeps the folder.
Section "Uninstall"
  SetShellVarContext all
  RMDir /r "${MENU_FOLDER}"
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\jaemu"
SectionEnd
