// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The outlines are those of Noto Music's U+266F, U+266D and U+266E (see
// LICENSES.md), drawn here by tools/make_assets: redraw rather than edit.

#pragma once

// A sign's outline in window pixels: x from the sign's left edge, y from
// the middle of the line or space its note stands on. 'M' begins a
// shape, 'L' draws a line to the point, 'C' and the two 'D' after it a
// curve by its two control points to the third.
struct OutlinePoint {
    char kind;
    float x, y;
};

inline constexpr OutlinePoint SharpOutline[] = {
    {'M', 9.02f, 1.93f},  {'L', 7.06f, 2.79f},  {'L', 7.06f, 6.27f},  {'L', 6.12f, 6.27f},
    {'L', 6.12f, 3.17f},  {'L', 2.90f, 4.73f},  {'L', 2.90f, 8.23f},  {'L', 1.96f, 8.23f},
    {'L', 1.96f, 5.11f},  {'L', 0.00f, 6.05f},  {'L', 0.00f, 4.49f},  {'L', 1.96f, 3.57f},
    {'L', 1.96f, -1.33f}, {'L', 0.00f, -0.39f}, {'L', 0.00f, -1.95f}, {'L', 1.96f, -2.89f},
    {'L', 1.96f, -6.07f}, {'L', 2.90f, -6.07f}, {'L', 2.90f, -3.27f}, {'L', 6.12f, -4.83f},
    {'L', 6.12f, -8.23f}, {'L', 7.06f, -8.23f}, {'L', 7.06f, -5.21f}, {'L', 9.02f, -6.13f},
    {'L', 9.02f, -4.59f}, {'L', 7.06f, -3.65f}, {'L', 7.06f, 1.25f},  {'L', 9.02f, 0.37f},
    {'L', 9.02f, 1.93f},  {'M', 6.12f, 1.63f},  {'L', 6.12f, -3.27f}, {'L', 2.90f, -1.71f},
    {'L', 2.90f, 3.19f},  {'L', 6.12f, 1.63f},
};

inline constexpr OutlinePoint FlatOutline[] = {
    {'M', 0.00f, -8.08f}, {'L', 0.74f, -8.08f}, {'L', 0.74f, -1.18f}, {'C', 1.13f, -1.73f},
    {'D', 1.53f, -2.16f}, {'D', 1.94f, -2.47f}, {'C', 2.35f, -2.78f}, {'D', 2.76f, -2.94f},
    {'D', 3.16f, -2.94f}, {'C', 3.71f, -2.94f}, {'D', 4.13f, -2.77f}, {'D', 4.44f, -2.44f},
    {'C', 4.75f, -2.11f}, {'D', 4.90f, -1.65f}, {'D', 4.90f, -1.06f}, {'C', 4.90f, -0.29f},
    {'D', 4.68f, 0.40f},  {'D', 4.24f, 1.00f},  {'C', 3.95f, 1.40f},  {'D', 3.58f, 1.74f},
    {'D', 3.14f, 2.02f},  {'C', 2.70f, 2.30f},  {'D', 2.24f, 2.52f},  {'D', 1.75f, 2.67f},
    {'C', 1.26f, 2.82f},  {'D', 0.80f, 2.90f},  {'D', 0.36f, 2.90f},  {'L', 0.00f, 2.90f},
    {'L', 0.00f, -8.08f}, {'M', 0.74f, -0.42f}, {'L', 0.74f, 2.34f},  {'C', 1.10f, 2.34f},
    {'D', 1.53f, 2.19f},  {'D', 2.04f, 1.90f},  {'C', 2.56f, 1.61f},  {'D', 2.98f, 1.22f},
    {'D', 3.29f, 0.74f},  {'C', 3.60f, 0.26f},  {'D', 3.76f, -0.27f}, {'D', 3.76f, -0.84f},
    {'C', 3.76f, -1.23f}, {'D', 3.70f, -1.52f}, {'D', 3.59f, -1.73f}, {'C', 3.48f, -1.94f},
    {'D', 3.27f, -2.04f}, {'D', 2.96f, -2.04f}, {'C', 2.59f, -2.04f}, {'D', 2.20f, -1.88f},
    {'D', 1.79f, -1.56f}, {'C', 1.38f, -1.24f}, {'D', 1.03f, -0.86f}, {'D', 0.74f, -0.42f},
};

inline constexpr OutlinePoint NaturalOutline[] = {
    {'M', 5.10f, 6.17f},  {'L', 4.16f, 6.17f},  {'L', 4.16f, 3.09f},  {'L', 0.00f, 5.03f},
    {'L', 0.00f, -6.17f}, {'L', 0.94f, -6.17f}, {'L', 0.94f, -3.37f}, {'L', 5.10f, -5.31f},
    {'L', 5.10f, 6.17f},  {'M', 4.16f, 1.53f},  {'L', 4.16f, -3.31f}, {'L', 0.94f, -1.81f},
    {'L', 0.94f, 3.05f},  {'L', 4.16f, 1.53f},
};
