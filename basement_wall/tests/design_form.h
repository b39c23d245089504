#pragma once
// The basement-wall window as it opens: every element text that the three
// commands read or write, with the texts of the window's design.

#include "common/form.h"

namespace basement_wall {

inline walls::MapForm BasementWallDesignForm() {
    return walls::MapForm({
        // Inputs, frame "条件输入".
        {"Text1", "10"},    // q, ground surcharge, kN/m²
        {"Text2", "0.5"},   // h1, depth of the design water level, m
        {"Text3", "5"},     // H, depth of the base slab, m
        {"Text4", "300"},   // h, wall thickness, mm
        {"Text9", "4500"},  // L, storey height, mm
        {"Text10", "30"},   // concrete grade number C
        {"Text13", "300"},  // fy, N/mm²
        // Loads, frame "荷载计算".
        {"Text19", "10"},  // Ka·q
        {"Text20", "10"},  // Ka·γ·h1
        {"Text21", "10"},  // Ka·γ'·h2
        {"Text22", "10"},  // γw·h2
        {"Text23", "10"},  // Q
        // Strength, frame "强度输出".
        {"Text5", "100"},   // M1
        {"Text11", "100"},  // x1
        {"Text7", "1000"},  // As1
        {"Text6", "100"},   // M2
        {"Text12", "100"},  // x2
        {"Text8", "1000"},  // As2
        // Crack width, frame "裂缝计算".
        {"Text24", "100"},       // Mk
        {"Combo1", " 1"},        // bar grade (edit text)
        {"Text17", "16"},        // deq, mm
        {"Text25", "100"},       // s, mm
        {"Text14", "1000"},      // As provided, mm²
        {"Text16", "0.5"},       // ρ, %
        {"Text26", "0.01"},      // ρte
        {"Text15", "0.2"},       // ωmax, mm
        {"Text18", "满足要求"},  // verdict
        // Hidden boxes.
        {"Text28", "Text28"},  // ftk
        {"Text27", "Text27"},  // Es
        // The report box.
        {"Text29", "计算书\r\n"},
    });
}

}  // namespace basement_wall
