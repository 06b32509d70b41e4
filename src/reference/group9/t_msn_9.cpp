// The loader of comparison group 9.
#include "reference/t_msn.h"

void T_Werte_laden_9()
{
    T_MSN_Werte_9_1();
    T_MSN_Werte_9_2();
    T_MSN_Werte_9_3();
    T_MSN_Werte_9_4();
    T_MSN_Werte_9_5();
    T_MSN_Werte_9_6();
    T_MSN_Werte_9_7();
}
