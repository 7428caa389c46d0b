#pragma once
// A renderer header; including the model from here is the allowed direction.
#include "model/Modelo.h"
