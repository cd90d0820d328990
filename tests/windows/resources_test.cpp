// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The resources linked into quillon.exe, linked into this test instead and read back the way
// Windows reads them: the application manifest and the main icon.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// Copies a resource of the running executable, which is the module that a null handle selects. A
// resource that can't be found or locked gives an empty string, so callers check for that before
// they look inside. Loaded resource memory belongs to the module and needs no release.
std::string ResourceBytes(const wchar_t* name, const wchar_t* type) {
    const HRSRC found = FindResourceW(nullptr, name, type);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    // The length comes from the resource table because icon data holds zero bytes, at which a
    // plain C string would end.
    return bytes ? std::string(bytes, SizeofResource(nullptr, found)) : std::string();
}

const wchar_t* const kManifestType = MAKEINTRESOURCEW(24);   // RT_MANIFEST
const wchar_t* const kIconType = MAKEINTRESOURCEW(3);        // RT_ICON
const wchar_t* const kIconGroupType = MAKEINTRESOURCEW(14);  // RT_GROUP_ICON

TEST(Manifest, IsTheProcessManifest) {
    // Id 1 is where Windows looks for the manifest of an executable when it creates the process; a
    // manifest under another id would not count here.
    EXPECT_FALSE(ResourceBytes(MAKEINTRESOURCEW(1), kManifestType).empty());
}

struct Declaration {
    const char* what;
    const char* text;
};

TEST(Manifest, DeclaresWhatTheProgramNeeds) {
    const std::string manifest = ResourceBytes(MAKEINTRESOURCEW(1), kManifestType);
    ASSERT_FALSE(manifest.empty());
    // Each text is searched for byte for byte, so a change of spacing, quotes or attribute order
    // in the manifest fails the test even where the XML means the same. The two DPI texts start at
    // the ">" that closes the opening tag, which leaves its attributes free.
    const Declaration declarations[] = {
        {"themed common controls",
         "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""},
        {"no elevation", "<requestedExecutionLevel level=\"asInvoker\""},
        {"Windows Vista", "<supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>"},
        {"Windows 7", "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>"},
        {"Windows 8", "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>"},
        {"Windows 8.1", "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>"},
        {"Windows 10", "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"},
        {"DPI awareness before Windows 10", ">true/pm</dpiAware>"},
        {"DPI awareness from Windows 10 on", ">PerMonitorV2, PerMonitor</dpiAwareness>"},
    };
    for (const Declaration& d : declarations) {
        EXPECT_NE(manifest.find(d.text), std::string::npos) << d.what << ": " << d.text;
    }
}

// The loader honours the manifest: this process's comctl32.dll is the side-by-side
// assembly of the common controls 6, not the unthemed copy in the system folder that a
// program without the manifest is given.
TEST(Manifest, LoaderGivesCommonControlsSix) {
    ACTCTX_SECTION_KEYED_DATA redirection{};
    // The call reads this size to know the structure's layout, so it has to be set first.
    redirection.cbSize = sizeof redirection;
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &redirection));

    const HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    std::wstring path(MAX_PATH * 4, L'\0');
    // The return value counts the characters without the terminator, so resizing to it drops the
    // unused padding.
    path.resize(GetModuleFileNameW(comctl, path.data(), static_cast<DWORD>(path.size())));
    FreeLibrary(comctl);
    // The search below is case-sensitive, while the case of a Windows path can vary.
    CharLowerW(path.data());
    // The text starts after the processor architecture and stops before the build number, so the
    // match holds for differing values of both.
    EXPECT_NE(path.find(L"_microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
              std::wstring::npos)
        << std::string(path.begin(), path.end());
}

#pragma pack(push, 2)
// Packing to 2 bytes makes this 14 bytes long, as in the resource: 4 single bytes, two WORDs, a
// DWORD and a WORD. Default alignment would pad it to 16 and shift each entry after the first.
struct GroupIconEntry {
    BYTE width;  // 0 stands for 256
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // The id of the RT_ICON resource that holds the picture.
    WORD id;
};
struct GroupIconHeader {
    WORD reserved;
    WORD type;  // 1: icons
    WORD count;
};
#pragma pack(pop)

TEST(MainIcon, HoldsEverySizeWindowsAsksFor) {
    const std::string group = ResourceBytes(L"MAINICON", kIconGroupType);
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    GroupIconHeader header;
    memcpy(&header, group.data(), sizeof header);
    EXPECT_EQ(header.type, 1);
    // An exact match keeps the reads in the loop within the data: six entries need 6 + 6 * 14 = 90
    // bytes.
    ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(GroupIconEntry));

    std::set<int> sizes;
    for (WORD i = 0; i < header.count; ++i) {
        GroupIconEntry entry;
        memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
        const int width = entry.width == 0 ? 256 : entry.width;
        const int height = entry.height == 0 ? 256 : entry.height;
        EXPECT_EQ(width, height);
        EXPECT_EQ(entry.bitCount, 32) << width << " px: full colour with transparency";
        sizes.insert(width);
        // Each picture the group lists is there, with the length it gives.
        EXPECT_EQ(ResourceBytes(MAKEINTRESOURCEW(entry.id), kIconType).size(), entry.bytes)
            << width;
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 128}));
}

TEST(MainIcon, LoadsAtTheSizesTheShellUses) {
    for (int size : {16, 32, 48}) {
        // Without LR_SHARED the icon belongs to the test, which destroys it at the end of each
        // pass.
        const auto icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        // GetIconInfo creates both bitmaps for the caller, so they are deleted separately from the
        // icon.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        EXPECT_EQ(bitmap.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

}  // namespace
