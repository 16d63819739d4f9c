#pragma once
// The check value kept beside a saved record (a best time, the intro record), worked out
// again when the record is used: a record whose check value differs counts as altered. It
// only shows that a record was edited by hand; it hides nothing.

namespace qx3 {

// A whole number that a real holds exactly, from the record taken to hundredths.
double sc_encrypt(double value);

} // namespace qx3
