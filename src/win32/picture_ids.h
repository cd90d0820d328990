// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' pictures in the executable's resources (win32_pictures.rc, RCDATA made from
// resources/*.png at build time).
#pragma once

#define QUILLON_PICTURE_NOTEPAD 301
#define QUILLON_PICTURE_ENVELOPE 302
#define QUILLON_PICTURE_PERSON 303
#define QUILLON_PICTURE_LOGO 304
#define QUILLON_PICTURE_FACEBOOK 305
#define QUILLON_PICTURE_TWITTER 306
#define QUILLON_PICTURE_DONATE 307
