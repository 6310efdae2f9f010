// Keyboard layouts other than the US one, for the injected keyboard: what a German and a French
// keyboard type on the key positions that tests press (non-ASCII characters as "foreign").
#pragma once
#include "platform/input.h"

namespace sk_test {

constexpr int kForeign = KEY_TEXT_FOREIGN;

// Y and Z change places; ö sits where a US keyboard has ';'; Shift+1 is '!', Shift+3 '§'.
constexpr KeyLayoutRow kGermanLayout[] = {
    {DIK_Y, 'z', 'Z'}, {DIK_Z, 'y', 'Y'},     {DIK_A, 'a', 'A'},           {DIK_Q, 'q', 'Q'},
    {DIK_W, 'w', 'W'}, {DIK_M, 'm', 'M'},     {DIK_SEMICOLON, kForeign, kForeign},
    {DIK_1, '1', '!'}, {DIK_2, '2', '"'},     {DIK_3, '3', kForeign},
};

// A and Q, Z and W change places; m sits where a US keyboard has ';', ',' where it has M; the
// digit row types & é " ' ( - è _ ç à, and its digits with Shift.
constexpr KeyLayoutRow kFrenchLayout[] = {
    {DIK_Q, 'a', 'A'},        {DIK_A, 'q', 'Q'},       {DIK_W, 'z', 'Z'},      {DIK_Z, 'w', 'W'},
    {DIK_SEMICOLON, 'm', 'M'}, {DIK_M, ',', '?'},
    {DIK_1, '&', '1'},        {DIK_2, kForeign, '2'},  {DIK_3, '"', '3'},      {DIK_4, '\'', '4'},
    {DIK_5, '(', '5'},        {DIK_6, '-', '6'},       {DIK_7, kForeign, '7'}, {DIK_8, '_', '8'},
    {DIK_9, kForeign, '9'},   {DIK_0, kForeign, '0'},
};

}  // namespace sk_test
