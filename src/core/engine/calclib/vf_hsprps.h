// Section properties of an H-shape from its plate sizes.
//
// The numbered fields keep the slot numbers of the routine's historical calling
// convention (22 slots), so callers can be read against it. Outputs are single
// precision, as those slots were.
#pragma once

#include <cstdint>

namespace zolk::calclib {

// Input 21.
constexpr int32_t RolledShape = 1;   // four root fillets of radius r
constexpr int32_t BuiltUpShape = 2;  // welded plates: the welds are left out

struct HsprpsInput {
    float H = 0;   // input 15, depth, mm
    float B = 0;   // input 16, flange width, mm
    float tw = 0;  // input 17, web thickness, mm
    float tf = 0;  // input 18, flange thickness, mm
    float r = 0;   // input 19, fillet radius, mm (not used for built-up shapes)
    int32_t Reserved20 = 0;         // input 20, always 0
    int32_t Mode = RolledShape;     // input 21; anything but BuiltUpShape counts the fillets
    int32_t Reserved22 = 1;         // input 22, always 1
};

struct HsprpsOutput {
    float Ao = 0;      // output 1, gross area, cm2
    float Weight = 0;  // output 2, steel weight, kg/m (0.785 kg/m per cm2: 7.85 t/m3)
    float Aso = 0;     // output 3, shear area (H - 2 tf) tw, cm2
    float Iyo = 0;     // output 4, moment of inertia about the web axis, cm4
    float Io = 0;      // output 5, moment of inertia about the strong axis, cm4
    float ix = 0;      // output 6, radius of gyration about the strong axis, cm
    float iyo = 0;     // output 7, radius of gyration about the web axis, cm
    float Zyo = 0;     // output 8, section modulus about the web axis, cm3
    float ib = 0;      // output 9, radius of gyration for lateral buckling, cm: about the
                       //   web axis, of the T-part within H / 6 of the compression face
                       //   (flange, its two fillets, the web down to H / 6)
    float SectionConstant = 0;  // output 10, eta = ib * H / Af (dimensionless)
    float Zo = 0;      // output 11, section modulus Io / (H / 2), cm3
    float Af = 0;      // output 12, area of one flange B tf, cm2
    float Zpo = 0;     // output 13, plastic section modulus about the strong axis, cm3
    float J = 0;       // output 14, St Venant torsion constant of the plates (b t^3 / 3), cm4
};

// Weight of steel (7.85 t/m3) per metre of a cross-section of `areaCm2`: 0.785 kg/m
// per cm2.
double SteelWeightPerMetre(double areaCm2);

// One root fillet of radius r: the spandrel between the two plate faces that
// meet at a corner and the quarter circle tangent to both.
struct RootFillet {
    double area = 0;  // (1 - pi/4) r^2
    double e = 0;     // centroid distance from either face, r (10 - 3 pi) / (12 - 3 pi)
    double Iown = 0;  // second moment about its own centroidal axis parallel to a face
};
RootFillet RootFilletOf(double r);

// Never produces NaN: a property whose formula has a zero denominator (zero
// sizes) is 0.
void VF_HSPRPS(const HsprpsInput& in, HsprpsOutput& out);

}  // namespace zolk::calclib
