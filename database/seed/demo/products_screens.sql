-- Detail screens the program does not have (the buildings' "FRMPDBI", the catastrophe covers'
-- "FRMCATDET") or has not built yet (the liability details) cannot be kept: the product does not
-- require them, so that its policies can be rated.
UPDATE tprodrisk SET mandatory_form_fg = 'N' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01'
    AND section_cd = '01' AND risk_no = 1;
UPDATE tprodcvrg SET mandatory_form_fg = 'N' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01'
    AND section_cd = '01' AND risk_no = 1 AND coverage_no IN (2, 3);
UPDATE tprodsect SET mandatory_form_fg = 'N' WHERE ref_group_cd = 'CHN001' AND product_cd = 'LIA01';
UPDATE tprodrisk SET mandatory_form_fg = 'N' WHERE ref_group_cd = 'CHN001' AND product_cd = 'LIA01';
