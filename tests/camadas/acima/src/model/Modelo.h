#pragma once
// A model header that reaches up into the renderer: the layer check must refuse it.
#include "render/Desenho.h"
