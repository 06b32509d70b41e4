// The loader of comparison group 8.
#include "reference/t_msn.h"

void T_Werte_laden_8()
{
    T_MSN_Werte_8_1();
    T_MSN_Werte_8_2();
    T_MSN_Werte_8_3();
    T_MSN_Werte_8_4();
    T_MSN_Werte_8_5();
    T_MSN_Werte_8_6();
    T_MSN_Werte_8_7();
}
