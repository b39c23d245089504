#pragma once
// The side-wall window as it opens: every element text the press reads or
// writes, with the texts of the window's design, and the option buttons as
// they start (Option2, the ordinary basement, selected).

#include "common/form.h"

namespace side_wall {

inline walls::MapForm SideWallDesignForm() {
    return walls::MapForm(
        {
            {"Text1", "18"},       // γ, kN/m³
            {"Text2", "11"},       // γ', kN/m³
            {"Text3", "0.5"},      // Ko
            {"Text4", "500"},      // Lo, mm
            {"Text5", "3500"},     // L1, mm
            {"Text6", "3500"},     // L2, mm
            {"Text7", "3200"},     // L3, mm
            {"Text8", "350"},      // d1, mm
            {"Text9", "450"},      // d2, mm
            {"Text10", "500"},     // d3, mm
            {"Text11", "1000"},    // H1, mm
            {"Text12", " "},       // H2, written by the press
            {"Text13", "10"},      // p, kN/m²
            {"Text14", "30"},      // concrete grade C
            {"Text15", "300"},     // fy, N/mm²
            {"Text16", "14"},      // bar diameter, level -1
            {"Text17", "120"},     // bar spacing, level -1
            {"Text18", " "},       // As1
            {"Text19", " "},       // ρ1
            {"Text20", "16"},      // bar diameter, level -2
            {"Text21", "120"},     // bar spacing, level -2
            {"Text22", " "},       // As2
            {"Text23", " "},       // ρ2
            {"Text24", "16"},      // bar diameter, level -3
            {"Text25", "100"},     // bar spacing, level -3
            {"Text26", " "},       // As3
            {"Text27", " "},       // ρ3
            {"Text28", " "},       // crack width, level -1
            {"Text29", " "},       // verdict, level -1
            {"Text30", " "},       // verdict, level -2
            {"Text31", " "},       // crack width, level -3
            {"Text32", " "},       // verdict, level -3
            {"Text33", "计算书"},  // the report box
            {"Text34", " "},       // crack width, level -2
            {"Text35", "3"},       // n, the civil-air-defence storey
            {"Text36", "30"},      // qe, kN/m²
            {"Text37", " "},       // Asr1
            {"Text38", " "},       // its ratio
            {"Text39", " "},       // Asr2
            {"Text40", " "},       // its ratio
            {"Label26", ""},       // the grade's minimum-ratio note
        },
        {
            {"Option1", false},
            {"Option2", true},
        });
}

}  // namespace side_wall
