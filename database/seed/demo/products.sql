-- Two demo products of office CHN001 with their structure: PRP01 property, LIA01 liability.
-- The links say what a new worksheet row must bring with it ('M') and what may not stand
-- together ('E'); the user DEMO has an authority only on the property product.

INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg)
VALUES ('CHN001', 'PRP01', '01', 'PROPERTY', 'FRMPROPLOCN', 'Property All Risks', 'PROP', 'Y', 'N', 500, 'PAR01', 1,
        'A', '5000', '01', 'PR', '01', 'N');
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd, term_days_off,
                      deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd, pol_range_sub_cd,
                      blank_liab_fg)
VALUES ('CHN001', 'LIA01', '02', 'LIABILITY', 'FRMCASULOCN', 'Public and Products Liability', 'LIAB', 'N', 'N', 800,
        'PPL01', 0, 'P', '10', '02', 'LI', '01', 'Y');

INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP01', '01', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Material Damage', 'FRMPROPGEP', 'Y',
        'M', 'A', '5000', '01');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP01', '02', '2000-01-01T00:00:00.000', 'TPPRPTY', 'Business Interruption', 'FRMBISECT', 'N',
        'O', 'D', '7', '03');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'LIA01', '01', '2000-01-01T00:00:00.000', 'TPCASLTY', 'Public Liability', 'FRMLIABDETL', 'Y',
        'M', 'A', '2000', '01');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'LIA01', '02', '2000-01-01T00:00:00.000', 'TPCASLTY', 'Products Liability', '', 'N',
        'O', 'P', '10', '02');

INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP01', '01', 1, '2000-01-01T00:00:00.000', 'Buildings', 'FRMPDBI', 'Y', 1, 1000000, 'M', 'A',
        '5000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP01', '01', 2, '2000-01-01T00:00:00.000', 'Contents', 'FRMPDBI', 'N', 2, 250000, 'O', 'A',
        '2500', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP01', '01', 3, '2000-01-01T00:00:00.000', 'Stock', '', 'N', 3, 0, 'O', 'T', 'NIL', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PRP01', '02', 1, '2000-01-01T00:00:00.000', 'Gross Profit', 'FRMBI', 'N', 1, 500000, 'M', 'D',
        '7', '03');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'LIA01', '01', 1, '2000-01-01T00:00:00.000', 'Premises', 'FRMLIABDET', 'Y', 1, 2000000, 'M', 'A',
        '2000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'LIA01', '01', 2, '2000-01-01T00:00:00.000', 'Tenants', 'FRMLIABDET', 'N', 2, 1000000, 'O', 'A',
        '1000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'LIA01', '02', 1, '2000-01-01T00:00:00.000', 'Products', '', 'N', 1, 1000000, 'M', 'P', '10', '02');

-- Coverages with what the rating routine rates them by: base rate in percent of the first limit,
-- minimum premium, the first limit up to which the base rate holds (the policy is referred above it).
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'PRP01', '01', 1, 1, '2000-01-01T00:00:00.000', 'Fire and Lightning', '', 'N', 1, 1000000, 'M',
        'A', '5000', '01', 'A',
        0.15, 100, 5000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'PRP01', '01', 1, 2, '2000-01-01T00:00:00.000', 'Flood', 'FRMCATDET', 'Y', 2, 500000, 'O',
        'P', '2.5', '02', 'R',
        0.08, 50, 1000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'PRP01', '01', 1, 3, '2000-01-01T00:00:00.000', 'Earthquake', 'FRMCATDET', 'Y', 3, 500000, 'O',
        'P', '5', '02', 'R',
        0.12, 50, 1000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'PRP01', '01', 2, 1, '2000-01-01T00:00:00.000', 'Fire and Lightning', '', 'N', 1, 250000, 'M',
        'A', '2500', '01', 'RP',
        0.2, 50, 2000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'PRP01', '02', 1, 1, '2000-01-01T00:00:00.000', 'Loss of Gross Profit', '', 'N', 1, 500000, 'M',
        'D', '7', '03', 'P',
        0.1, 100, 3000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'LIA01', '01', 1, 1, '2000-01-01T00:00:00.000', 'Bodily Injury', '', 'N', 1, 2000000, 'M',
        'A', '2000', '01', 'RP',
        0.3, 200, 5000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'LIA01', '01', 1, 2, '2000-01-01T00:00:00.000', 'Property Damage', '', 'N', 2, 1000000, 'M',
        'A', '2000', '01', 'RP',
        0.25, 200, 5000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'LIA01', '02', 1, 1, '2000-01-01T00:00:00.000', 'Products Bodily Injury', '', 'N', 1, 1000000, 'M',
        'P', '10', '02', 'R',
        0.35, 300, 2000000, 'N');
INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'LIA01', '02', 1, 2, '2000-01-01T00:00:00.000', 'Products Property Damage', '', 'N', 2, 500000, 'M',
        'P', '10', '02', 'R',
        0.2, 200, 2000000, 'N');

-- Property: Material Damage under every location, Buildings in it, fire on the buildings; flood
-- and earthquake exclude each other; a stock link that ran out in 2001.
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'P', 0, 'S', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'S', 1, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'R', 1, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'C', 2, 'C', 3, 'E', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'C', 3, 'C', 2, 'E', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'S', 1, 'R', 3, 'M', '2000-01-01T00:00:00.000', '2001-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'E', 1, 'S', 2, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
-- Business Interruption, when added, brings its gross profit (and that risk its cover).
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'S', 2, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');

-- Liability: Public Liability under every location, Premises in it with both its coverages;
-- premises and tenants exclude each other. Products Liability, when added, brings its products
-- risk with both its coverages.
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'LIA01', 'P', 0, 'S', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'LIA01', 'S', 1, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'LIA01', 'R', 1, 'C', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'LIA01', 'R', 1, 'C', 2, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'LIA01', 'R', 1, 'R', 2, 'E', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'LIA01', 'R', 2, 'R', 1, 'E', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');
INSERT INTO tprodlink (ref_group_cd, product_cd, parent_level_cd, parent_no, child_level_cd, child_no, link_type_cd,
                       effective_dt, expiry_dt)
VALUES ('CHN001', 'LIA01', 'S', 2, 'R', 1, 'M', '2000-01-01T00:00:00.000', '2099-12-31T00:00:00.000');

INSERT INTO tprodlabel (ref_group_cd, product_cd, label_id, language_id, label_text)
VALUES ('CHN001', 'PRP01', 696, 1, 'Risk Location');
INSERT INTO tprodlabel (ref_group_cd, product_cd, label_id, language_id, label_text)
VALUES ('CHN001', 'LIA01', 696, 1, 'Premises');
INSERT INTO tprodlabel (ref_group_cd, product_cd, label_id, language_id, label_text)
VALUES ('CHN001', 'LIA01', 231, 1, 'Exposure');

-- The demo underwriter's authority on it fits the product's limits (its lists start at 1,000,000).
INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, autho_limit)
VALUES ('CHN001', 'DEMO', 'PRP01', 'Y', 50000000);

-- Names in the office's own language, shown while the list-language switch is on; Stock keeps
-- only its English name.
UPDATE tprodsect SET local_nm = '物质损失' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01' AND section_cd = '01';
UPDATE tprodsect SET local_nm = '营业中断' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01' AND section_cd = '02';
UPDATE tprodrisk SET local_nm = '建筑物' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01' AND section_cd = '01'
    AND risk_no = 1;
UPDATE tprodrisk SET local_nm = '室内财产' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01' AND section_cd = '01'
    AND risk_no = 2;
UPDATE tprodcvrg SET local_nm = '火灾及雷击' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PRP01'
    AND section_cd = '01' AND risk_no = 1 AND coverage_no = 1;

-- Standard endorsements of the property product: a premium adjustment clause on every policy
-- (another only offered), a flood zone clause with its wording document on the flood cover, the
-- fire brigade clause on every fire cover of buildings, and a clause withdrawn in 2005.
INSERT INTO tprodstend (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, attach_level_cd, stend_cd,
                        stend_desc, mandatory_fg, doc_kind_cd, effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', '00', 0, 0, 'E', 'PA01', 'Premium Adjustment Clause', 'Y', '',
        '2000-01-01T00:00:00.000', NULL);
INSERT INTO tprodstend (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, attach_level_cd, stend_cd,
                        stend_desc, mandatory_fg, doc_kind_cd, effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', '00', 0, 0, 'E', 'PA02', 'Instalment Premium Clause', '', '',
        '2000-01-01T00:00:00.000', NULL);
INSERT INTO tprodstend (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, attach_level_cd, stend_cd,
                        stend_desc, mandatory_fg, doc_kind_cd, effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', '00', 0, 0, 'E', 'OLD1', 'Withdrawn Clause', 'Y', '',
        '2000-01-01T00:00:00.000', '2005-12-31T00:00:00.000');
INSERT INTO tprodstend (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, attach_level_cd, stend_cd,
                        stend_desc, mandatory_fg, doc_kind_cd, effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', '01', 1, 2, 'E', 'FL01', 'Flood Zone Clause', 'M', 'W',
        '2000-01-01T00:00:00.000', NULL);
INSERT INTO tprodstend (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, attach_level_cd, stend_cd,
                        stend_desc, mandatory_fg, doc_kind_cd, effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', '01', 1, 1, 'C', 'FR01', 'Fire Brigade Charges Clause', 'Y', 'F',
        '2000-01-01T00:00:00.000', NULL);
-- Offered on the fire cover besides its mandatory clause: two that exclude each other and a plain one.
INSERT INTO tprodstend (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, attach_level_cd, stend_cd,
                        stend_desc, mandatory_fg, doc_kind_cd, effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', '01', 1, 1, 'C', 'EQ01', 'Earthquake Exclusion Clause', '', '',
        '2000-01-01T00:00:00.000', NULL),
       ('CHN001', 'PRP01', '01', 1, 1, 'C', 'EQ02', 'Earthquake Extension Clause', '', '',
        '2000-01-01T00:00:00.000', NULL),
       ('CHN001', 'PRP01', '01', 1, 1, 'C', 'SP01', 'Sprinkler Warranty', '', '',
        '2000-01-01T00:00:00.000', NULL);
INSERT INTO tprodstendx (ref_group_cd, product_cd, stend_cd, excl_stend_cd, excl_kind_cd, effective_dt, expiry_dt)
VALUES ('CHN001', 'PRP01', 'EQ01', 'EQ02', 'E', '2000-01-01T00:00:00.000', NULL);
INSERT INTO tstendtmpl (ref_group_cd, product_cd, stend_cd, template_txt_id, template_txt)
VALUES ('CHN001', 'PRP01', 'FL01', 9001, 'The insured location lies in flood zone ____. Losses by flood are covered up to the limit stated.');
INSERT INTO tstendtmpl (ref_group_cd, product_cd, stend_cd, template_txt_id, template_txt)
VALUES ('CHN001', 'PRP01', 'FR01', 9002, 'Charges of a fire brigade called to the insured buildings are covered.');
-- How the property product's limits are entered, and the limits and deductibles it offers.
INSERT INTO tliabtype (ref_group_cd, product_cd, section_cd, risk_cd, coverage_cd, level_cd, effective_dt, liab_type_cd)
VALUES ('CHN001', 'PRP01', '01', '00001', '00000', 'R', '2000-01-01T00:00:00.000', '03');
INSERT INTO tliabtype (ref_group_cd, product_cd, section_cd, risk_cd, coverage_cd, level_cd, effective_dt, liab_type_cd)
VALUES ('CHN001', 'PRP01', '01', '00001', '00001', 'C', '2000-01-01T00:00:00.000', '04');
INSERT INTO tliabtype (ref_group_cd, product_cd, section_cd, risk_cd, coverage_cd, level_cd, effective_dt, liab_type_cd)
VALUES ('CHN001', 'PRP01', '02', '00001', '00000', 'R', '2000-01-01T00:00:00.000', '01');
INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, limit_txt)
VALUES ('CHN001', 'PRP01', '0100001', '2000-01-01T00:00:00.000', 1, '1000000/2000000');
INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, limit_txt)
VALUES ('CHN001', 'PRP01', '0100001', '2000-01-01T00:00:00.000', 2, '2500000/5000000');
INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, limit_txt)
VALUES ('CHN001', 'PRP01', '010000100001', '2000-01-01T00:00:00.000', 1, '500000');
INSERT INTO tliabamt (ref_group_cd, product_cd, code_txt, effective_dt, seq_no, limit_txt)
VALUES ('CHN001', 'PRP01', '010000100001', '2000-01-01T00:00:00.000', 2, '1000000/1000000');
INSERT INTO tdeduct (ref_group_cd, product_cd, code_txt, seq_no, deduct_txt)
VALUES ('CHN001', 'PRP01', '02', 1, 'D-7/');
INSERT INTO tdeduct (ref_group_cd, product_cd, code_txt, seq_no, deduct_txt)
VALUES ('CHN001', 'PRP01', '02', 2, 'D-14/');
INSERT INTO tdeduct (ref_group_cd, product_cd, code_txt, seq_no, deduct_txt)
VALUES ('CHN001', 'PRP01', '0200001', 1, 'D-7/');
INSERT INTO tdeduct (ref_group_cd, product_cd, code_txt, seq_no, deduct_txt)
VALUES ('CHN001', 'PRP01', '0200001', 2, 'D-30/');

-- Commission amounts of both products are kept to the cent, halves up.
UPDATE tproduct SET comm_round_dec_no = 2, comm_round_cd = 'H' WHERE ref_group_cd = 'CHN001';
