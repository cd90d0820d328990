; SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, in Spanish: per user (no elevation), into the user's own programs
; folder, with a Start-menu entry, an uninstaller and an entry in Programs and Features. It
; shows Quillon's licence with the third-party notices and refuses Windows before Vista,
; which the program does not declare. makensis gets VERSION, VERSION_QUAD (four numbers),
; PUBLISHER, ARCH (win32 or win64), STAGE (the folder with quillon.exe, quillon.com,
; LICENSE.txt, THIRD-PARTY-NOTICES.txt and the licence page's text), ICON and OUTFILE on its
; command line, and SIGN when the build signs.
Unicode true
; With SIGN (a command that signs the file named after it), the installer and the uninstaller
; it writes are signed as makensis finishes each.
!ifdef SIGN
    !finalize '${SIGN} "%1"'
    !uninstfinalize '${SIGN} "%1"'
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinVer.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

!define APP "Quillon"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
; Installed again, it offers the folder it is in.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
; The line above the buttons names the program, not the tool that made the installer.
BrandingText "${APP} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The GPL asks for no acceptance to use the program: the page informs and goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Quillon es software libre bajo la GPL 3.0 o posterior. Esta licencia y los avisos de terceros quedan instalados junto al programa."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licencia.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "Instalador de ${APP} ${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION_QUAD}"
VIAddVersionKey "ProductVersion" "${VERSION_QUAD}"
VIAddVersionKey "LegalCopyright" "© ${PUBLISHER}"

Function .onInit
    ; quillon.exe imports nothing newer than Vista and declares Vista to 11.
    ${IfNot} ${AtLeastWinVista}
        MessageBox MB_OK|MB_ICONSTOP "${APP} necesita Windows Vista o posterior (Vista, 7, 8, 8.1, 10 u 11, de 32 o 64 bits). Este equipo tiene una versión anterior de Windows, en la que ${APP} no puede funcionar; no se ha instalado nada." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    Call RefuseOtherArchitecture
    Call RefuseUnusableFolder
FunctionEnd

; The 64-bit program cannot start on 32-bit Windows: refused before anything is written.
Function RefuseOtherArchitecture
!if "${ARCH}" == "win64"
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "Este instalador es el de ${APP} para Windows de 64 bits, y este equipo tiene Windows de 32 bits, en el que no puede funcionar; no se ha instalado nada. Descargue el de 32 bits: quillon-${VERSION}-win32-setup.exe." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
!endif
FunctionEnd

; A folder given with /D= that NSIS cannot use (its drive is missing, a file stands in its
; way, it is not a full path) is silently replaced by the default one before .onInit runs,
; and cut from $CMDLINE: what was asked for, read from the process's own command line, is
; refused instead.
Function RefuseUnusableFolder
    System::Call 'kernel32::GetCommandLineW() t .r0'
    StrLen $3 $0
    StrCpy $4 0
    ${DoWhile} $4 < $3
        StrCpy $2 $0 4 $4
        ${If} $2 S== " /D="
            IntOp $4 $4 + 4
            StrCpy $1 $0 "" $4
            ; As NSIS takes it: without a closing backslash.
            StrCpy $2 $1 1 -1
            ${If} $2 == "\"
                StrCpy $1 $1 -1
            ${EndIf}
            ${If} $1 != $INSTDIR
                MessageBox MB_OK|MB_ICONSTOP "No se puede instalar ${APP} en «$1»: la unidad no existe o esa ruta no es una carpeta utilizable. No se ha instalado nada." /SD IDOK
                SetErrorLevel 2
                Quit
            ${EndIf}
            ${Break}
        ${EndIf}
        IntOp $4 $4 + 1
    ${Loop}
FunctionEnd

Section "Install"
    SetShellVarContext current
    ; An installation recorded in another folder is removed first, as its uninstaller would
    ; (a report saved there stays), so that the one left has the entry and the shortcut.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} $0 != $INSTDIR
        Delete "$0\quillon.exe"
        Delete "$0\quillon.com"
        Delete "$0\LICENSE.txt"
        Delete "$0\THIRD-PARTY-NOTICES.txt"
        Delete "$0\uninstall.exe"
        RMDir "$0"
    ${EndIf}
    SetOutPath "$INSTDIR"
    File "${STAGE}\quillon.exe"
    File "${STAGE}\quillon.com"
    File "${STAGE}\LICENSE.txt"
    File "${STAGE}\THIRD-PARTY-NOTICES.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quillon.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://www.brastel.example/"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillon.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as Programs and Features shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${APP}.lnk"
    Delete "$INSTDIR\quillon.exe"
    Delete "$INSTDIR\quillon.com"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    Delete "$INSTDIR\uninstall.exe"
    ; Only the folder itself, and only when empty: a report saved beside the program stays.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
